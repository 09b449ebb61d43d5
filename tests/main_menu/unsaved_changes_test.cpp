// Journeys of the box that stands between the user and lost edits: Esc at the main menu and F8.
#include <gtest/gtest.h>

#include "support/document_edits.h"
#include "support/box_text.h"
#include "support/file_bytes.h"
#include "support/key_script.h"
#include "editors/app.h"
#include "support/sample_files.h"
#include "files/scenario_io.h"
#include "main_menu/command_loop.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::Bytes;
using test::TextAt;

bool AsksAboutChanges(const TextScreen& s) { return TextAt(s, 31, 10, 19) == "that are not saved."; }
bool PickerOpen(const TextScreen& s) { return s.ReadCharAt(33, 6) == 201; }

// The demo scenario in a folder of its own, started as `scnedit DEMO.SCN` there.
struct DemoRun {
  DemoRun() : here(dir.path()), app(console) {
    test::WriteFile(dir.path() / "DEMO.SCN", original);
    const unsigned selection = ReadScenarioFile("DEMO.SCN").scenario->image.header.Get(header::Selection);
    // F1, the first field (0..255) cleared and typed anew, F10 to keep it.
    edit = "<F1><BS><BS><BS>" + std::to_string((selection + 1) % 256) + "<F10>";
    edit_back = "<F1><BS><BS><BS>" + std::to_string(selection) + "<F10>";
    edited = original;
    edited[0] = static_cast<std::uint8_t>((selection + 1) % 256);
  }
  // True when the program ended by itself, false when the script ran out first.
  bool Run(const std::string& script) {
    for (KeyCode k : test::Keys(script)) console.Add({k});
    try {
      RunProgram(app, "DEMO.SCN");
      ended = true;
    } catch (const ScriptExhausted&) {
    }
    return ended;
  }
  Bytes OnDisk() const { return test::ReadBytes(test::In(dir, "DEMO.SCN")); }
  bool BoxEverShown() const {
    for (std::size_t i = 0; i < console.KeysUsed() + (ended ? 0 : 1); ++i)
      if (AsksAboutChanges(console.ScreenAtKey(i))) return true;
    return false;
  }

  test::TempDir dir;
  test::ScopedCurrentDir here;
  const Bytes original = sample::DemoScenario();
  Bytes edited;
  std::string edit, edit_back;
  bool ended = false;
  ScriptedConsole console;
  App app;
};

TEST(UnsavedChanges, EscAtTheMainMenu) {
  enum Disk { kOriginal, kEdited };
  struct Case {
    const char* what;
    bool edit, edit_back;
    const char* answer;  // the keys after the edits
    bool box, ended;
    Disk disk;
  };
  const Case cases[] = {
      {"no change: Esc ends at once", false, false, "<Esc>", false, true, kOriginal},
      {"changed and changed back: Esc ends at once", true, true, "<Esc>", false, true, kOriginal},
      {"F9 saves, then ends (other keys do nothing)", true, false, "<Esc>a<Enter><F1><F9><Esc>", true, true,
       kEdited},
      {"Y ends without saving", true, false, "<Esc>Y", true, true, kOriginal},
      {"y as well", true, false, "<Esc>y", true, true, kOriginal},
      {"Esc goes back to the menu", true, false, "<Esc><Esc>", true, false, kOriginal},
      // Keys that are no answer: Enter (the keypad's too), a typed y with diaeresis, a letter the
      // code page lacks, the undo key.
      {"only Y, y, F9 and Esc answer", true, false, "<Esc><Enter>\x98<Untypable><CtrlZ>Y", true, true,
       kOriginal},
      // Undo follows the bytes last loaded or saved.
      {"edited and undone: Esc ends at once", true, false, "<CtrlZ><Esc>", false, true, kOriginal},
      {"undone and redone: Esc asks", true, false, "<CtrlZ><CtrlY><Esc>Y", true, true, kOriginal},
      {"saved, then undone: Esc asks, F9 saves the bytes as they were", true, false,
       "<F9><Esc><CtrlZ><Esc><F9><Esc>", true, true, kOriginal},
      // Y on F8, then the picker left without a file: the edits stay, and so does the question.
      {"picker left after Y: Esc asks again", true, false, "<F8>Y<Esc><Esc>Y", true, true, kOriginal},
      {"picker left after Y: F9 saves the edits", true, false, "<F8>Y<Esc><F9><Esc><Esc>", true, true,
       kEdited},
  };
  for (const Case& c : cases) {
    DemoRun run;
    const std::string script = (c.edit ? run.edit : "") + (c.edit_back ? run.edit_back : "") + c.answer;
    EXPECT_EQ(run.Run(script), c.ended) << c.what;
    EXPECT_EQ(run.BoxEverShown(), c.box) << c.what;
    EXPECT_EQ(run.OnDisk(), c.disk == kEdited ? run.edited : run.original) << c.what;
    if (c.ended) {
      EXPECT_GE(run.console.TotalPauseMs(), 1000) << c.what << ": the exit animation";
      EXPECT_EQ(run.console.KeysLeft(), 0u) << c.what << ": ended before the last key";
    } else {
      EXPECT_TRUE(run.app.doc.HasUnsavedChanges()) << c.what;
      const std::size_t last = run.console.KeysUsed();  // the menu again, as before the box
      EXPECT_TRUE(run.console.ScreenAtKey(last).SameView(run.console.ScreenAtKey(last - 2))) << c.what;
    }
  }
}

TEST(UnsavedChanges, TheBoxSaysWhatIsAtStake) {
  DemoRun run;
  run.Run(run.edit + "<Esc>");
  const TextScreen& s = run.console.ScreenAtKey(run.console.KeysUsed());
  EXPECT_EQ(TextAt(s, 35, 8, 11), " WARNING ! ");
  EXPECT_EQ(test::FramedBoxText(s, 8),
            "The scenario has changes | that are not saved. | F9 : Save them, then exit. | "
            "Y  : Exit without saving.");
  EXPECT_EQ(TextAt(s, 33, 13, 14), " ESC : Return ");
  EXPECT_EQ(s.ReadAttrAt(20, 8), Attr(14, 4));
  EXPECT_EQ(s.ReadAttrAt(31, 10), Attr(14, 4));
}

TEST(UnsavedChanges, F8BeforeThePickerOpens) {
  struct Case {
    const char* what;
    bool edit;
    const char* answer;
    bool box, picker;
    bool saved;
  };
  const Case cases[] = {
      {"no change: the picker at once", false, "<F8>", false, true, false},
      {"F9 saves, then the picker", true, "<F8><F9><Esc>", true, true, true},
      {"Y opens the picker without saving", true, "<F8>Y", true, true, false},
      {"Esc stays at the menu", true, "<F8><Esc>", true, false, false},
  };
  for (const Case& c : cases) {
    DemoRun run;
    EXPECT_FALSE(run.Run((c.edit ? run.edit : "") + c.answer)) << c.what;
    EXPECT_EQ(run.BoxEverShown(), c.box) << c.what;
    const TextScreen& last = run.console.ScreenAtKey(run.console.KeysUsed());
    EXPECT_EQ(PickerOpen(last), c.picker) << c.what;
    EXPECT_EQ(run.OnDisk(), c.saved ? run.edited : run.original) << c.what;
    EXPECT_EQ(run.app.doc.HasUnsavedChanges(), c.edit && !c.saved) << c.what;
  }
  DemoRun run;
  run.Run(run.edit + "<F8>");
  EXPECT_EQ(test::FramedBoxText(run.console.ScreenAtKey(run.console.KeysUsed()), 8),
            "The scenario has changes | that are not saved. | F9 : Save them, then load. | "
            "Y  : Load without saving.");
}

// A file the door was asked to open while the editor runs (the page opened on a file) waits
// from a given key on; the main menu takes it as F8 takes a choice, the box asking first.
TEST(UnsavedChanges, AFileRequestAtTheMainMenu) {
  struct Case {
    const char* what;
    bool edit;
    const char* answer;
    bool box, loaded, saved;
  };
  const Case cases[] = {
      {"no change: loaded at once", false, "", false, true, false},
      {"F9 saves, then loads", true, "<F9><Esc>", true, true, true},
      {"Y loads without saving", true, "Y", true, true, false},
      {"Esc stays with the document and refuses the file", true, "<Esc>", true, false, false},
  };
  for (const Case& c : cases) {
    DemoRun run;
    test::WriteFile(run.dir.path() / "OTHER.SCN", run.edited);
    const std::size_t from_key = c.edit ? test::Keys(run.edit).size() : 0;
    bool waits = true, refused = false;
    run.app.file_request = {.waiting = [&] { return waits && run.console.KeysUsed() >= from_key; },
                            .accept = [&] { waits = false; return std::string("OTHER.SCN"); },
                            .refuse = [&] { waits = false; refused = true; }};
    EXPECT_FALSE(run.Run((c.edit ? run.edit : "") + c.answer)) << c.what;
    EXPECT_EQ(run.BoxEverShown(), c.box) << c.what;
    EXPECT_FALSE(waits) << c.what << ": taken once";
    EXPECT_EQ(refused, !c.loaded) << c.what;
    EXPECT_EQ(run.app.doc.FileName(), c.loaded ? "OTHER.SCN" : "DEMO.SCN") << c.what;
    EXPECT_EQ(run.app.doc.HasUnsavedChanges(), !c.loaded) << c.what;
    EXPECT_EQ(run.OnDisk(), c.saved ? run.edited : run.original) << c.what;
  }
}

}  // namespace
}  // namespace scn
