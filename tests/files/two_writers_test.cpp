// Two writers, one file: scntool's read-modify-write holds the file's lock from its read to its
// write, the editor's F9 takes it for its check and its write, and F9 writes only over the file
// it loaded or last saved. No program loses another's write without a word.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "support/document_edits.h"
#include "support/box_text.h"
#include "support/screen_text.h"
#include "support/loaded_document.h"
#include "support/tool_run.h"
#include "editors/app.h"
#include "files/file_lock.h"
#include "files/file_overwrite.h"
#include "files/locked_file.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "main_menu/file_commands.h"
#include "editors/undo_keys.h"
#include "document/scenario_document.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::Bytes;
using test::In;
using namespace std::chrono_literals;

constexpr const char* kSavedBox = "Scenario saved. | Scenario successful saved.";
constexpr const char* kChangedBox =
    "Another program changed the file | since it was loaded or saved. | F9  : Save over their changes. | "
    "M   : Merge theirs with mine. | ESC : Return without saving.";

std::size_t StrengthAt(int unit) { return scnfile::UnitOffset(unit) + unit::TotalStrength.offset; }

Bytes WithStrength(Bytes file, int unit, std::uint8_t value) {
  file.at(StrengthAt(unit)) = value;
  return file;
}

void WriteText(const test::TempDir& dir, const std::string& name, const std::string& text) {
  test::WriteFile(In(dir, name), Bytes(text.begin(), text.end()));
}

// Another program's read-modify-write of `path` in a child process: the file opened and locked,
// then after `hold` the new content written over it (when there is one) before the lock goes.
class OtherWriter {
 public:
  OtherWriter(const std::string& path, std::chrono::milliseconds hold, std::optional<Bytes> content) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ == 0) {
      const LockedOpen open = OpenLocked(path);
      const char said = open.file ? 'r' : 'x';
      if (::write(ready[1], &said, 1) != 1 || !open.file) ::_exit(1);
      std::this_thread::sleep_for(hold);
      if (content && WriteOver(*open.file, NewContent(*content)).Failed()) ::_exit(2);
      ::_exit(0);
    }
    ::close(ready[1]);
    char said = 0;
    locked_ = ::read(ready[0], &said, 1) == 1 && said == 'r';
    ::close(ready[0]);
  }
  ~OtherWriter() { Finish(); }
  bool Locked() const { return locked_; }
  // True when the child wrote all it had to write.
  bool Finish() {
    if (pid_ > 0) {
      ::waitpid(pid_, &status_, 0);
      pid_ = -1;
    }
    return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
  }

 private:
  pid_t pid_ = -1;
  int status_ = 0;
  bool locked_ = false;
};

// The demo loaded into an editor whose keys are `keys`, with unit 1's strength edited to 5.
struct EditedScenario {
  explicit EditedScenario(std::vector<KeyCode> keys) : console(std::move(keys)), app(console) {
    test::WriteFile(path, sample::DemoScenario());
    test::LoadDocument(app.doc, path);
    test::Records(app.doc).Unit(1).Set(unit::TotalStrength, 5);
  }
  std::string Box(int key) { return test::FramedBoxText(console.ScreenAtKey(static_cast<std::size_t>(key)), 8); }
  test::TempDir dir;
  std::string path = In(dir, "WORK.SCN");
  ScriptedConsole console;
  App app;
};

TEST(TwoWriters, TwoAppliesStartedTogetherBothReachTheFile) {
  test::TempDir dir;
  // Bytes past the units make each read and write long enough for the two to overlap.
  Bytes big = sample::DemoScenario();
  big.resize(big.size() + (8 << 20), 0x5A);
  WriteText(dir, "a.csv", "index,total_strength\r\n1,5\r\n");
  WriteText(dir, "b.csv", "index,total_strength\r\n2,6\r\n");
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::WriteFile(In(dir, "BIG.SCN"), big);
    const test::ToolRun run = test::RunToolScript(
        dir, "$SCNTOOL units BIG.SCN --apply a.csv & a=$!; $SCNTOOL units BIG.SCN --apply b.csv & b=$!; "
             "wait $a; sa=$?; wait $b; echo $sa $?");
    EXPECT_EQ(run.out, "0 0\n") << run.err;
    const Bytes now = test::ReadBytes(In(dir, "BIG.SCN"));
    EXPECT_TRUE(now == WithStrength(WithStrength(big, 1, 5), 2, 6)) << "an edit was lost";
  }
}

TEST(TwoWriters, AnApplyWaitsForALockHeldBrieflyAndReportsOneHeldLonger) {
  test::TempDir dir;
  const Bytes demo = sample::DemoScenario();
  WriteText(dir, "b.csv", "index,total_strength\r\n2,6\r\n");
  {
    SCOPED_TRACE("held briefly: the apply writes after the other, over its edit");
    test::WriteFile(In(dir, "DEMO.SCN"), demo);
    OtherWriter other(In(dir, "DEMO.SCN"), 500ms, WithStrength(demo, 1, 5));
    ASSERT_TRUE(other.Locked());
    const test::ToolRun run = test::RunTool(dir, {"units", "DEMO.SCN", "--apply", "b.csv"});
    EXPECT_TRUE(other.Finish());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(test::ReadBytes(In(dir, "DEMO.SCN")) == WithStrength(WithStrength(demo, 1, 5), 2, 6));
  }
  {
    SCOPED_TRACE("held past the patience: an error naming the file, nothing written");
    test::WriteFile(In(dir, "DEMO.SCN"), demo);
    OtherWriter other(In(dir, "DEMO.SCN"), kLockPatience + 1500ms, std::nullopt);
    ASSERT_TRUE(other.Locked());
    const test::ToolRun run = test::RunTool(dir, {"units", "DEMO.SCN", "--apply", "b.csv"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "DEMO.SCN: error: not written: another program is writing it: its lock was still held after "
                       "3 seconds\n");
    EXPECT_TRUE(test::ReadBytes(In(dir, "DEMO.SCN")) == demo);
  }
}

// F9 after another program's write that came between the load and the save: the box says so;
// Esc goes back with nothing written and the edits kept, F9 saves over it.
TEST(TwoWriters, F9AfterAnApplyAsksBeforeItSavesOverIt) {
  EditedScenario editor({key::Esc, key::F9, key::Esc});
  WriteText(editor.dir, "b.csv", "index,total_strength\r\n2,6\r\n");
  const test::ToolRun apply = test::RunTool(editor.dir, {"units", "WORK.SCN", "--apply", "b.csv"});
  ASSERT_EQ(apply.status, 0) << apply.err;
  const Bytes applied = test::ReadBytes(editor.path);

  SaveScenarioFile(editor.app);
  EXPECT_EQ(editor.Box(0), kChangedBox);
  EXPECT_TRUE(test::ReadBytes(editor.path) == applied);
  EXPECT_TRUE(editor.app.doc.HasUnsavedChanges());
  EXPECT_EQ(editor.app.doc.Unit(1).Get(unit::TotalStrength), 5u);

  SaveScenarioFile(editor.app);
  EXPECT_EQ(editor.Box(1), kChangedBox);
  EXPECT_EQ(editor.Box(2), kSavedBox);
  EXPECT_TRUE(test::ReadBytes(editor.path) == WithStrength(sample::DemoScenario(), 1, 5));
  EXPECT_FALSE(editor.app.doc.HasUnsavedChanges());
}

// An apply that read the file before F9 and writes after it: F9 waits for its lock, then finds
// the file changed and asks.
TEST(TwoWriters, F9WaitsForAnApplyUnderWayAndThenAsks) {
  EditedScenario editor({key::Esc});
  const Bytes applied = WithStrength(sample::DemoScenario(), 2, 6);
  OtherWriter other(editor.path, 300ms, applied);
  ASSERT_TRUE(other.Locked());
  SaveScenarioFile(editor.app);
  EXPECT_TRUE(other.Finish());
  EXPECT_EQ(editor.Box(0), kChangedBox);
  EXPECT_TRUE(test::ReadBytes(editor.path) == applied);
  EXPECT_TRUE(editor.app.doc.HasUnsavedChanges());
}

// The real scntool started on the file, and F9 a moment later: whichever comes first, the file
// ends with both edits, or F9 said that it found the file changed and wrote nothing.
TEST(TwoWriters, AnApplyRacingF9LosesNoEditWithoutAWord) {
  for (const int delay_ms : {0, 1, 3, 6, 10, 20, 40}) {
    SCOPED_TRACE("F9 after " + std::to_string(delay_ms) + " ms");
    EditedScenario editor({key::Esc});
    Bytes big = sample::DemoScenario();
    big.resize(big.size() + (8 << 20), 0x5A);
    test::WriteFile(editor.path, big);
    test::LoadDocument(editor.app.doc, editor.path);
    test::Records(editor.app.doc).Unit(1).Set(unit::TotalStrength, 5);
    WriteText(editor.dir, "b.csv", "index,total_strength\r\n2,6\r\n");
    const pid_t apply = ::fork();
    if (apply == 0) {
      ::execl(SCNTOOL_BINARY, "scntool", "units", editor.path.c_str(), "--apply", In(editor.dir, "b.csv").c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    SaveScenarioFile(editor.app);
    int status = 0;
    ::waitpid(apply, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const Bytes now = test::ReadBytes(editor.path);
    if (editor.Box(0) == kChangedBox) {
      EXPECT_TRUE(now == WithStrength(big, 2, 6)) << "the apply's edit is in the file";
      EXPECT_TRUE(editor.app.doc.HasUnsavedChanges()) << "the editor's is kept";
    } else {
      EXPECT_EQ(editor.Box(0), kSavedBox);
      EXPECT_TRUE(now == WithStrength(WithStrength(big, 1, 5), 2, 6)) << "an edit was lost";
    }
  }
}

// Saved over another program's change, the file holds the editor's records and the bytes past
// them as the editor loaded them, in both ways of writing: a new file renamed over it, or the
// file itself written into (it has a second name) and cut to its length.
TEST(TwoWriters, F9OverAChangedFileWritesTheBytesPastTheUnitsAsLoaded) {
  const Bytes loaded = sample::RandomScenario(31, 3, 6, 50'000);
  const Bytes other = sample::RandomScenario(32, 3, 6, 60'000);
  struct Case {
    const char* what;
    bool second_name;
    std::function<void(const std::string& path)> change;
  };
  const auto replace = [&](const std::string& path) {
    test::WriteFile(path + ".new", other);
    std::filesystem::rename(path + ".new", path);
  };
  const auto write_into = [&](const std::string& path) { test::WriteFile(path, other); };
  const auto cut = [](const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), 12'000), 0); };
  const Case cases[] = {
      {"replaced by a longer file", false, replace},
      {"cut short", false, cut},
      {"second name, written into longer", true, write_into},
      {"second name, cut short", true, cut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditedScenario editor({key::F9, key::Esc});
    test::WriteFile(editor.path, loaded);
    if (c.second_name) std::filesystem::create_hard_link(editor.path, In(editor.dir, "SECOND.SCN"));
    test::LoadDocument(editor.app.doc, editor.path);
    test::Records(editor.app.doc).Unit(1).Set(unit::TotalStrength, 5);
    c.change(editor.path);
    SaveScenarioFile(editor.app);
    EXPECT_EQ(editor.Box(0), kChangedBox);
    EXPECT_EQ(editor.Box(1), kSavedBox);
    EXPECT_TRUE(test::ReadBytes(editor.path) == WithStrength(loaded, 1, 5));
    if (c.second_name) {
      EXPECT_TRUE(test::ReadBytes(In(editor.dir, "SECOND.SCN")) == WithStrength(loaded, 1, 5));
    }
  }
}

TEST(TwoWriters, F9ReportsALockHeldPastItsPatienceAndWritesNothing) {
  SetLockPatience(300ms);
  EditedScenario editor({key::Esc});
  OtherWriter other(editor.path, 1500ms, std::nullopt);
  ASSERT_TRUE(other.Locked());
  SaveScenarioFile(editor.app);
  SetLockPatience(kLockPatience);
  EXPECT_EQ(editor.Box(0), "Cannot save the scenario file | " + editor.path +
                               " | Another program is writing it: its lock was still held | after 0.3 seconds. | "
                               "No file on disk was changed.");
  EXPECT_TRUE(test::ReadBytes(editor.path) == sample::DemoScenario());
  EXPECT_TRUE(editor.app.doc.HasUnsavedChanges());
}

// Writers that follow each other, each putting a new file under the name and holding its lock
// before the one before lets go: the wait gives up once, the patience after it began.
TEST(TwoWriters, AWaitThroughWritersInTurnHasOneDeadline) {
  SetLockPatience(200ms);
  test::TempDir dir;
  const std::string path = In(dir, "DEMO.SCN");
  test::WriteFile(path, sample::DemoScenario());
  LockedOpen holder = OpenLocked(path);
  ASSERT_TRUE(holder.file);
  int writers = 1;
  auto changed = std::chrono::steady_clock::now();
  const auto began = changed;
  const LockedOpen waited = OpenLocked(path, [&](std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
    if (std::chrono::steady_clock::now() - changed < 40ms) return;
    test::WriteFile(path + ".new", sample::DemoScenario());
    LockedOpen next = OpenLocked(path + ".new");
    std::filesystem::rename(path + ".new", path);
    holder = std::move(next);  // the one before lets go
    changed = std::chrono::steady_clock::now();
    ++writers;
  });
  const auto waited_for = std::chrono::steady_clock::now() - began;
  SetLockPatience(kLockPatience);
  EXPECT_FALSE(waited.file);
  EXPECT_EQ(waited.failure.step, WriteStep::kLocked);
  EXPECT_GE(writers, 3);
  EXPECT_LT(waited_for, 400ms);
}

// While F9 waits for another program's lock, row 24 says what for (the name through the glyph
// table) and is shown; once the lock is had the save goes on and the row is as it was.
TEST(TwoWriters, F9ShowsWhatItWaitsForOnRow24) {
  test::TempDir dir;
  const std::string path = In(dir, "W\u00a3.SCN");  // UTF-8: two bytes, one glyph
  test::WriteFile(path, sample::DemoScenario());
  ScriptedConsole console({key::Esc});
  App app(console);
  test::LoadDocument(app.doc, path);
  test::Records(app.doc).Unit(1).Set(unit::TotalStrength, 5);
  app.screen.WriteAt(1, 24, 15, 1, "Row 24 before the save");
  const std::string before = test::RowText(app.screen, 24);
  std::set<std::string> shown;
  console.OnWait([&](const TextScreen& screen) { shown.insert(test::RowText(screen, 24)); });
  OtherWriter other(path, 300ms, std::nullopt);
  ASSERT_TRUE(other.Locked());
  SaveScenarioFile(app);
  EXPECT_TRUE(other.Finish());
  ASSERT_EQ(shown.size(), 1u);
  const std::string row = *shown.begin();
  EXPECT_NE(row.find(" Waiting for another program to let go of "), std::string::npos) << row;
  EXPECT_NE(row.find("W\x9c.SCN ... "), std::string::npos) << "the name through the glyph table: " << row;
  EXPECT_EQ(test::FramedBoxText(console.ScreenAtKey(0), 8), kSavedBox);
  EXPECT_EQ(test::RowText(console.ScreenAtKey(0), 24), before);
  EXPECT_TRUE(test::ReadBytes(path) == WithStrength(sample::DemoScenario(), 1, 5));
}

// Any one of identity, size, time and bytes tells F9 that the file is no longer the one it
// loaded or last saved; a file left alone since is saved at once, also after a save.
TEST(TwoWriters, F9TellsEachKindOfChangeByAnotherProgram) {
  struct Change {
    const char* what;
    std::function<void(const std::string& path)> make;  // between the load and F9
    bool asks;
  };
  const auto keep_time = [](const std::string& path, const std::function<void()>& change) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    change();
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  };
  const Change changes[] = {
      {"nothing", [](const std::string&) {}, false},
      {"saved once before", [](const std::string&) {}, false},
      {"another file of the same bytes and time", [&](const std::string& path) {
         keep_time(path, [&] {
           const Bytes same = test::ReadBytes(path);
           test::WriteFile(path + ".new", same);
           struct stat st {};
           ::stat(path.c_str(), &st);
           const timespec times[2] = {st.st_atim, st.st_mtim};
           ::utimensat(AT_FDCWD, (path + ".new").c_str(), times, 0);
           ::rename((path + ".new").c_str(), path.c_str());
         });
       }, true},
      {"one byte more past what the editor reads", [&](const std::string& path) {
         keep_time(path, [&] {
           Bytes longer = test::ReadBytes(path);
           longer.push_back(0);
           const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
           ASSERT_EQ(::write(fd, longer.data() + longer.size() - 1, 1), 1);
           ::close(fd);
         });
       }, true},
      {"the time alone", [](const std::string& path) {
         struct stat st {};
         ::stat(path.c_str(), &st);
         const timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
       }, true},
      {"a byte of a unit, in place, at the same time", [&](const std::string& path) {
         keep_time(path, [&] {
           const int fd = ::open(path.c_str(), O_WRONLY);
           const std::uint8_t value = 9;
           ASSERT_EQ(::pwrite(fd, &value, 1, static_cast<off_t>(StrengthAt(3))), 1);
           ::close(fd);
         });
       }, true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    EditedScenario editor({key::Esc, key::Esc});
    if (std::string(c.what) == "saved once before") {
      SaveScenarioFile(editor.app);
      ASSERT_EQ(editor.Box(0), kSavedBox);
      test::Records(editor.app.doc).Unit(2).Set(unit::TotalStrength, 6);
    }
    c.make(editor.path);
    const Bytes before = test::ReadBytes(editor.path);
    SaveScenarioFile(editor.app);
    const std::string shown = editor.Box(static_cast<int>(editor.console.KeysUsed()) - 1);
    EXPECT_EQ(shown, c.asks ? kChangedBox : kSavedBox);
    EXPECT_EQ(test::ReadBytes(editor.path) == before, c.asks);
  }
}

// M in the box: their changes merged with the editor's, one step to undo; the next F9 saves the
// merge without asking. Where both changed a field their own ways the editor's value stays and
// the conflicts box lists the field (PgDn pages on, Esc closes it).
TEST(TwoWriters, MMergesTheirChangesWithMineAsOneStepThatF9Saves) {
  const Bytes loaded = sample::RandomScenario(33, 5, 5, 3);
  const std::uint8_t base_strength = loaded.at(StrengthAt(1));
  Bytes more_units = loaded;  // two records more, and other bytes after them
  more_units.resize(scnfile::UnitOffset(6));
  for (int u = 6; u <= 7; ++u) {
    const auto record = more_units.begin() + static_cast<std::ptrdiff_t>(scnfile::UnitOffset(1));
    more_units.insert(more_units.end(), record, record + static_cast<std::ptrdiff_t>(scnfile::kUnitSize));
  }
  more_units.insert(more_units.end(), {0xEE, 0xEF});
  struct Case {
    const char* what;
    Bytes theirs;
    Bytes merged;  // our strength 5 at unit 1 and theirs elsewhere
    std::vector<KeyCode> keys;  // after F9: the box's answer and the keys of the conflicts box
    const char* note;
    std::string conflicts;  // the conflicts box's first line of conflicts; "" for none shown
  };
  const std::uint8_t other_strength = static_cast<std::uint8_t>(base_strength == 9 ? 8 : 9);
  const Case cases[] = {
      {"another unit", WithStrength(loaded, 2, 7), WithStrength(WithStrength(loaded, 2, 7), 1, 5), {'m'},
       "Merged 1 change from the file on disk", ""},
      {"units added, the bytes after them", more_units, WithStrength(more_units, 1, 5), {'M'},
       "Merged 4 changes from the file on disk", ""},
      {"the same field otherwise, and another", WithStrength(WithStrength(loaded, 1, other_strength), 3, 2),
       WithStrength(WithStrength(loaded, 1, 5), 3, 2), {'m', key::PgDn, key::Esc},
       "Merged 1 change from the file on disk",
       "units[0].total_strength: " + std::to_string(base_strength) + " -> 5 | " + std::to_string(other_strength)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<KeyCode> keys = c.keys;
    keys.push_back(key::Esc);  // the saved box of the second F9
    EditedScenario editor(keys);
    test::WriteFile(editor.path, loaded);
    test::LoadDocument(editor.app.doc, editor.path);
    test::EditDocument(editor.app.doc, [](ScenarioRecords& d) { d.Unit(1).Set(unit::TotalStrength, 5); },
                       "Unit 1: Strength");
    const Bytes ours = SavedFileContent(editor.app.doc);
    test::WriteFile(editor.path, c.theirs);

    SaveScenarioFile(editor.app);
    EXPECT_EQ(editor.Box(0), kChangedBox);
    EXPECT_TRUE(test::ReadBytes(editor.path) == c.theirs) << "M writes nothing";
    EXPECT_TRUE(SavedFileContent(editor.app.doc) == c.merged);
    EXPECT_EQ(editor.app.history_note, c.note);
    EXPECT_TRUE(editor.app.doc.HasUnsavedChanges());
    if (!c.conflicts.empty()) {
      const TextScreen& box = editor.console.ScreenAtKey(1);
      EXPECT_EQ(test::TextAt(box, 3, 7, static_cast<int>(c.conflicts.size())), c.conflicts);
      EXPECT_EQ(test::TextAt(box, 1, 4, 1), "\xC9") << "a double frame";
    }

    SaveScenarioFile(editor.app);  // no box about the file on disk: the merge took it in
    EXPECT_EQ(editor.Box(static_cast<int>(c.keys.size())), kSavedBox);
    EXPECT_TRUE(test::ReadBytes(editor.path) == c.merged);

    editor.app.history_note.clear();
    ASSERT_TRUE(UndoOrRedo(editor.app, kUndoKey));
    EXPECT_EQ(editor.app.history_note, "Undone: Merge of the file on disk");
    EXPECT_TRUE(SavedFileContent(editor.app.doc) == ours) << "undone whole";
    ASSERT_TRUE(UndoOrRedo(editor.app, kRedoKey));
    EXPECT_TRUE(SavedFileContent(editor.app.doc) == c.merged) << "redone whole";
  }
}

// A file on disk that no longer loads cannot be merged: the box says why and nothing changes.
TEST(TwoWriters, MOverAFileThatNoLongerLoadsChangesNothing) {
  EditedScenario editor({'m', key::Esc});
  const Bytes ours = SavedFileContent(editor.app.doc);
  ASSERT_EQ(::truncate(editor.path.c_str(), 100), 0);
  SaveScenarioFile(editor.app);
  EXPECT_NE(test::FramedBoxText(editor.console.ScreenAtKey(1), 8).find("Cannot merge the file on disk"),
            std::string::npos);
  EXPECT_TRUE(SavedFileContent(editor.app.doc) == ours);
  EXPECT_EQ(editor.app.doc.History().UndoableSteps(), 0u);
}

}  // namespace
}  // namespace scn
