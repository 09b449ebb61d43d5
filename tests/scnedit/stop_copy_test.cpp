// SIGHUP and SIGTERM: the unsaved changes are kept in a new file beside the work file.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/key_script.h"
#include "editors/app.h"
#include "support/sample_files.h"
#include "files/scenario_io.h"
#include "document/unsaved_copy.h"
#include "main_menu/command_loop.h"
#include "scnedit/stop_ending.h"
#include "consoles/scripted/scripted_console.h"
#include "consoles/terminal/stop_request.h"

namespace scn {
namespace {

using test::Bytes;

// The console reports a stop signal when key number `at` is asked for, as the terminal's does.
class StoppingConsole : public ScriptedConsole {
 public:
  explicit StoppingConsole(std::size_t at) : at_(at) {}
  KeyCode GetKey(const TextScreen& screen) override {
    if (KeysUsed() == at_) throw StopRequested{SIGHUP};
    return ScriptedConsole::GetKey(screen);
  }

 private:
  std::size_t at_;
};

// The demo as the work file of a run, and the run stopped after its script.
struct StoppedRun {
  explicit StoppedRun(const std::string& script, Bytes content = sample::DemoScenario())
      : original(std::move(content)), keys(test::Keys(script)), console(keys.size()), app(console) {
    test::WriteFile(work, original);
    for (KeyCode k : keys) console.Add({k});
    try {
      RunProgram(app, work);
      ADD_FAILURE() << "the program ended without the stop";
    } catch (const StopRequested& stop) {
      EXPECT_EQ(stop.signal, SIGHUP);
    }
  }
  test::TempDir dir;
  std::string work = test::In(dir, "DEMO.SCN");
  Bytes original;
  std::vector<KeyCode> keys;
  StoppingConsole console;
  App app;
};

TEST(UnsavedCopy, AStopInAFormKeepsEveryValueStoredSoFar) {
  // The first field is typed and left (stored); the second is being typed (not stored).
  StoppedRun run("<F1><BS><BS><BS>77<Down><BS>1");
  const UnsavedCopy copy = KeepUnsavedChanges(run.app.doc);
  EXPECT_EQ(copy.error, "");
  EXPECT_EQ(copy.path, run.work + ".save");
  Bytes expected = run.original;
  expected[0] = 77;
  EXPECT_EQ(test::ReadBytes(copy.path), expected);
  EXPECT_EQ(test::ReadBytes(run.work), run.original) << "the work file is never written";
}

// In every editor's form a stop keeps each field already left, as F10 would: the copy equals
// the document that F10 at the same moment makes (the field being typed is not stored yet).
TEST(UnsavedCopy, AStopInAnyFormKeepsTheFieldsLeftAsF10Would) {
  struct Case {
    const char* form;
    const char* keys;  // opens the form, changes its first field and leaves it
  };
  const Case cases[] = {
      {"scenario data", "<F1><BS><BS><BS>77<Down>"},
      {"player data", "<F2><F1><BS><BS><BS>7<Down>"},
      {"general map data", "<F4><AltD>NEW.MAP<Down>"},
      {"hex form", "<F3><F1><BS><BS>3<Down>"},
      {"unit form", "<F5><F1><BS><BS><BS>2<Down>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    StoppedRun stopped(c.keys + std::string("<BS>1"));  // the second field is being typed
    StoppedRun accepted(c.keys + std::string("<F10>"));
    const UnsavedCopy copy = KeepUnsavedChanges(stopped.app.doc);
    EXPECT_EQ(copy.error, "");
    if (copy.path.empty()) {
      ADD_FAILURE() << "nothing was kept";
      continue;
    }
    EXPECT_EQ(test::ReadBytes(copy.path), test::ReadBytes(KeepUnsavedChanges(accepted.app.doc).path));
  }
}

TEST(UnsavedCopy, AStopWhileTheUnsavedChangesBoxAsksKeepsTheChanges) {
  StoppedRun run("<F1><BS><BS><BS>66<F10><Esc>");
  Bytes expected = run.original;
  expected[0] = 66;
  EXPECT_EQ(test::ReadBytes(KeepUnsavedChanges(run.app.doc).path), expected);
}

TEST(UnsavedCopy, WithoutChangesNothingIsWritten) {
  StoppedRun run("<F1><Down><Down><Esc>");
  EXPECT_FALSE(run.app.doc.HasUnsavedChanges());
  const UnsavedCopy copy = KeepUnsavedChanges(run.app.doc);
  EXPECT_EQ(copy.path, "");
  EXPECT_EQ(copy.error, "");
  EXPECT_EQ(test::NamesIn(run.dir), std::set<std::string>{"DEMO.SCN"});
}

// The copy holds the document as undo and redo left it when the signal came; undone back to
// the file's bytes, there is nothing to keep.
TEST(UnsavedCopy, FollowsUndoAndRedo) {
  struct Case {
    const char* what;
    const char* keys_after_edit;
    bool copy;
  };
  const Case cases[] = {
      {"undone: no copy", "<CtrlZ>", false},
      {"undone and redone: the edit kept", "<CtrlZ><CtrlY>", true},
      {"undone in the unit editor: no copy", "<F5><CtrlZ>", false},
      {"saved, then undone: the bytes from before the edit kept", "<F9><Esc><CtrlZ>", true},
  };
  for (const Case& c : cases) {
    StoppedRun run(std::string("<F1><BS><BS><BS>77<F10>") + c.keys_after_edit);
    const UnsavedCopy copy = KeepUnsavedChanges(run.app.doc);
    EXPECT_EQ(copy.error, "") << c.what;
    EXPECT_EQ(!copy.path.empty(), c.copy) << c.what;
    if (!c.copy) {
      EXPECT_EQ(test::NamesIn(run.dir), std::set<std::string>{"DEMO.SCN"}) << c.what;
      continue;
    }
    const Bytes on_disk = test::ReadBytes(run.work);
    const bool saved = on_disk != run.original;
    Bytes edited = run.original;
    edited[0] = 77;
    EXPECT_EQ(test::ReadBytes(copy.path), saved ? run.original : edited) << c.what;
    EXPECT_EQ(on_disk, saved ? edited : run.original) << c.what << ": the work file as last saved";
  }
}

TEST(UnsavedCopy, TheBytesPastTheUnitsComeAlongAsASaveKeepsThem) {
  const Bytes file = sample::RandomScenario(5, 3, 6, 20);  // 3 announced, 6 present, 20 more bytes
  StoppedRun run("<F1><BS><BS><BS>9<F10>", file);
  Bytes expected = file;
  expected[0] = 9;
  EXPECT_EQ(test::ReadBytes(KeepUnsavedChanges(run.app.doc).path), expected);
}

// The bytes past the units are those the load read, whatever became of the work file since.
TEST(UnsavedCopy, TheBytesPastTheUnitsAreThoseLoadedWhateverBecameOfTheWorkFile) {
  const Bytes file = sample::RandomScenario(7, 3, 6, 50'000);  // reaching past what the parse reads
  const Bytes other = sample::RandomScenario(8, 3, 6, 50'000);
  struct Case {
    const char* what;
    std::function<void(const std::string& work)> change;
  };
  const Case cases[] = {
      {"removed", [](const std::string& work) { std::filesystem::remove(work); }},
      {"written over by another file of its size", [&](const std::string& work) { test::WriteFile(work, other); }},
      {"cut short", [](const std::string& work) { ASSERT_EQ(::truncate(work.c_str(), 12'000), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoppedRun run("<F1><BS><BS><BS>9<F10>", file);
    c.change(run.work);
    Bytes expected = file;
    expected[0] = 9;
    EXPECT_TRUE(test::ReadBytes(KeepUnsavedChanges(run.app.doc).path) == expected);
  }
}

TEST(UnsavedCopy, NeverOverAnyFile) {
  struct Case {
    std::vector<std::string> taken;  // names beside the work file already, ".d" ones as folders
    std::string expected;
  };
  const Case cases[] = {
      {{}, "DEMO.SCN.save"},
      {{"DEMO.SCN.save"}, "DEMO.SCN.save.1"},
      {{"DEMO.SCN.save", "DEMO.SCN.save.1"}, "DEMO.SCN.save.2"},
      {{"DEMO.SCN.save.1"}, "DEMO.SCN.save"},
      {{"DEMO.SCN.save.d"}, "DEMO.SCN.save.1"},
  };
  for (const Case& c : cases) {
    StoppedRun run("<F1><BS><BS><BS>5<F10>");
    std::set<std::string> before{"DEMO.SCN"};
    for (std::string name : c.taken) {
      if (name.ends_with(".d")) {
        name.resize(name.size() - 2);
        std::filesystem::create_directory(run.dir.path() / name);
      } else {
        test::WriteFile(run.dir.path() / name, {1, 2, 3});
      }
      before.insert(name);
    }
    const UnsavedCopy copy = KeepUnsavedChanges(run.app.doc);
    EXPECT_EQ(copy.path, test::In(run.dir, c.expected));
    before.insert(c.expected);
    EXPECT_EQ(test::NamesIn(run.dir), before);
    for (const std::string& name : c.taken) {
      if (name.ends_with(".d")) continue;
      EXPECT_EQ(test::ReadBytes(test::In(run.dir, name)), (Bytes{1, 2, 3}));
    }
  }
}

TEST(UnsavedCopy, AFolderThatTakesNoNewFileIsSaidAndNothingIsWritten) {
  StoppedRun run("<F1><BS><BS><BS>5<F10>");
  ::chmod(run.dir.path().c_str(), 0555);
  const std::string result = test::InChild(
      [&] {
        const UnsavedCopy copy = KeepUnsavedChanges(run.app.doc);
        return copy.path + "|" + copy.error;
      },
      /*unprivileged=*/true);
  ::chmod(run.dir.path().c_str(), 0755);
  EXPECT_EQ(result, "|the new file cannot be made beside it: access is denied");
  EXPECT_EQ(test::NamesIn(run.dir), std::set<std::string>{"DEMO.SCN"});
}

// The handler's half: the first signal is recorded and wakes the key wait, and the mask its
// return restores holds both stop signals, so that a second waits; the first stays the one.
TEST(StopRequest, TheFirstSignalIsRecordedAndFurtherOnesWait) {
  const std::string result = test::InChild([] {
    std::string out;
    stop_request::Prepare();
    pollfd wake{stop_request::WakeFd(), POLLIN, 0};
    out += ::poll(&wake, 1, 0) == 0 ? "quiet " : "awake ";
    sigset_t mask;
    sigemptyset(&mask);
    stop_request::Record(SIGHUP, mask);
    out += ::poll(&wake, 1, 0) == 1 ? "awake " : "quiet ";
    out += sigismember(&mask, SIGHUP) && sigismember(&mask, SIGTERM) ? "held " : "open ";
    stop_request::Record(SIGTERM, mask);
    try {
      stop_request::ThrowIfPending();
    } catch (const StopRequested& stop) {
      out += std::to_string(stop.signal);
    }
    return out;
  });
  EXPECT_EQ(result, "quiet awake held 1");
}

TEST(StopReport, NamesTheCopyThroughTheGlyphTable) {
  EXPECT_EQ(StopReport({}), "");
  EXPECT_EQ(StopReport({"/w/A.SCN.save", ""}), "scnedit: the unsaved changes are kept in /w/A.SCN.save\n");
  EXPECT_EQ(StopReport({"/w/\x1b[2J.save", ""}), "scnedit: the unsaved changes are kept in /w/\u2190[2J.save\n");
  EXPECT_EQ(StopReport({"", "access is denied"}), "scnedit: the unsaved changes could not be kept: access is denied\n");
}

}  // namespace
}  // namespace scn
