#pragma once
#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/edit_history.h"
#include "document/shared_bytes.h"
#include "files/file_stamp.h"
#include "files/scenario_io.h"
#include "format/country_names.h"
#include "format/records.h"
#include "format/scenario_file.h"

namespace scn {

// What an open of a scenario file found: why the document did not take it, or the boxes the
// load owes the user.
struct OpenResult {
  std::string error;  // "" when the document now holds the file
  LoadReport report;
};

// Whether a save first checks that the work file is still the one last loaded or saved.
enum class DiskCheck { kUnchangedOnly, kWriteOver };

// The work file as it now stands on disk, cut as the document holds a file.
struct DiskFile {
  std::vector<std::uint8_t> blocks;  // the five blocks up to the records a load reads
  SharedBytes tail;                  // the bytes after them
  FileStamp stamp;
  std::vector<std::uint8_t> Joined() const;  // the file byte for byte
};

// One record of the document, as an editor names the one it edits: its block and its index there
// from 0 (player 1 is {kPlayers, 0}).
struct RecordPlace {
  BlockId block;
  std::size_t index;
};

namespace test {
struct DocumentSetup;  // the tests' one way to set a document up by hand (tests/support)
}

// The one scenario of a run. Everyone reads it; its records, its file life and its history
// change only through its calls. Players and units are indexed from 1, as everywhere in the
// program.
class ScenarioDocument {
 public:
  const ScenarioRecords& Records() const { return records_; }
  const UnitRecord& Unit(int u) const { return records_.Unit(u); }
  int UnitsInUse() const { return records_.UnitsInUse(); }
  bool Loaded() const { return load_status_ == 0; }
  // The full path of the work file, however long.
  const std::string& FileName() const { return file_name_; }
  // Every byte of the work file past the unit records, as loaded: each save writes them after
  // the blocks, whatever has become of the file since (a merge of another program's change aside).
  const SharedBytes& Tail() const { return tail_; }
  const EditHistory& History() const { return history_; }

  // A loaded scenario whose blocks or tail differ from those last loaded or saved; a value
  // changed and changed back is no change.
  bool HasUnsavedChanges() const;
  // The work file as last loaded or saved.
  std::vector<std::uint8_t> SavedFile() const;

  // An editor's change of one record: `bytes`, the record's whole new content, written over
  // record `which` as one undo step named `step`; no step when they are its bytes already. True
  // when a step was recorded.
  bool EditRecord(RecordPlace which, std::span<const std::uint8_t> bytes, std::string step);
  // A change of many records of one block at once (a bulk tool's run): `bytes`, the whole new
  // content of the records from `first` on, one after the other, as one step.
  bool EditRecords(RecordPlace first, std::span<const std::uint8_t> bytes, std::string step);
  // A change of every record, the unit count and the tail at once as one step (a merge).
  bool EditScenario(const ScenarioRecords& records, SharedBytes new_tail, std::string step);
  // Undoes the last step, or redoes the last step undone: the name of the step, or none when
  // there is nothing to undo (redo).
  std::optional<std::string> Undo();
  std::optional<std::string> Redo();

  // The document's file life (document_file.cpp): the only places its load status, work file
  // and disk stamp change.
  //
  // Reads and checks the scenario file `path`. When it loads, the document holds it: its records,
  // the bytes past them, `path` as the work file and its stamp, no unsaved change, a history anew.
  // Otherwise nothing changes, edits included, and the error says why.
  OpenResult Open(const std::string& path);
  // F9: the document as it now stands written into the work file in place, the file locked from
  // the check to the write, `wait` passing the time while another program holds the lock. With
  // kUnchangedOnly a work file another program changed since the last load or save is left alone
  // and `changed` says so. Once written, the document holds no unsaved change and the stamp is
  // the file's as saved.
  SaveResult Save(DiskCheck check, const LockWait& wait = {});
  // The work file as another program left it; none with the error when it is no scenario.
  std::optional<DiskFile> ReadWorkFile(std::string& error) const;
  // A merge of `disk` into the document taken as one undoable step named `step`: the document
  // holds `merged` and `merged_tail`, and `disk` becomes the file last loaded or saved, so that
  // the merge shows as unsaved and the next save expects the file as it is now.
  void TakeMerge(const ScenarioImage& merged, SharedBytes merged_tail, DiskFile disk, std::string step);

 private:
  friend struct test::DocumentSetup;

  // The blocks and the tail as they now stand are those of the work file (after a load or a save).
  void MarkSaved();
  // Replaces the four fixed blocks and unit slots 1 to the records read, sets UnitCount and the
  // tail (the bytes past the records read); slots above keep what they held. The document then
  // holds no unsaved change and its history starts anew.
  void Hold(const ScenarioImage& image, SharedBytes tail);

  ScenarioRecords records_;
  std::int16_t load_status_ = 1;  // 0: a scenario is loaded
  std::string file_name_;
  FileStamp disk_;  // the work file as last loaded or saved: a save checks it is still that
  SharedBytes tail_;
  // The five blocks and the tail as the work file held them when last loaded or saved: the two
  // together are that file byte for byte.
  std::vector<std::uint8_t> saved_blocks_;
  SharedBytes saved_tail_;
  EditHistory history_;  // undo and redo; a load starts it anew
};

// The whole file as a save of `doc` writes it: the blocks, then the tail.
std::vector<std::uint8_t> SavedFileContent(const ScenarioDocument& doc);

}  // namespace scn
