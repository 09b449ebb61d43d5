#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/edit_history.h"
#include "document/shared_bytes.h"
#include "files/file_stamp.h"
#include "format/country_names.h"
#include "format/records.h"
#include "format/scenario_file.h"

namespace scn {

// The one scenario of a run. Players and units are indexed from 1, as everywhere in the program.
struct ScenarioDocument : ScenarioRecords {
  std::int16_t load_status = 1;  // 0: a scenario is loaded
  std::string file_name;         // full path of the work file, however long
  FileStamp disk;                // the work file as last loaded or saved: a save checks it is still that
  // Every byte of the work file past the unit records, as loaded: each save writes them after the
  // blocks, whatever has become of the file since (a merge of another program's change aside).
  SharedBytes tail;
  // The five blocks and the tail as the work file held them when last loaded or saved: the two
  // together are that file byte for byte.
  std::vector<std::uint8_t> saved_blocks;
  SharedBytes saved_tail;
  EditHistory history;           // undo and redo; a load starts it anew

  bool Loaded() const { return load_status == 0; }
  // A loaded scenario whose blocks or tail differ from those last loaded or saved; a value
  // changed and changed back is no change.
  bool HasUnsavedChanges() const;
  // The blocks and the tail as they now stand are those of the work file (after a load or a save).
  void MarkSaved();
  // The work file as last loaded or saved.
  std::vector<std::uint8_t> SavedFile() const;
};

// The whole file as a save of `doc` writes it: the blocks, then the tail.
std::vector<std::uint8_t> SavedFileContent(const ScenarioDocument& doc);

// Replaces the four fixed blocks and unit slots 1 to the records read, sets UnitCount and the
// tail (the bytes past the records read); slots above keep what they held. The document then
// holds no unsaved change and its history starts anew.
void ApplyScenario(const ScenarioImage& image, ScenarioDocument& doc, SharedBytes tail = {});

}  // namespace scn
