/*
 * Runs LoadDialog on scenario files written into temporary folders and checks the boxes it shows,
 * the records it fills and what a refused or abandoned load leaves behind. A test enters its
 * folder before the dialog opens, because the picker starts in the working folder, and queues the
 * keys in advance. Afterwards it reads the screens back by key number: ScreenAtKey(k) is the
 * screen that stood when key k, counted from 0, was taken. LoadedEarlier supplies the document
 * that failed loads are measured against. Cases that depend on permissions run in an unprivileged
 * child process and return their findings as text. The last tests call ReadScenarioFile directly,
 * without a console.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "editors/app.h"
#include "support/document_edits.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "files/scenario_io.h"
#include "main_menu/file_commands.h"
#include "support/box_text.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "support/shell_run.h"
#include "consoles/scripted/scripted_console.h"
#include "system_features.h"

namespace scn {
namespace {

using test::BoxText;
using test::Bytes;

// The lines of the load boxes (rows 9 to 12 of the window from column 20 to 59).
std::string LoadBoxLines(const TextScreen& s) { return BoxText(s, 20, 9, 59, 12); }

// One file for the loader, with the unit count and the boxes it must lead to.
struct CountCase {
  const char* name;
  Bytes file;
  // Units taken into the document. It can differ from both the header's total and the records
  // present: 401 announced and 401 present give 399.
  int expected_count;
  std::vector<std::string> boxes;  // each box's four lines, in the order shown
};

// Builds a file whose eight unit words are set one by one, so that their 16-bit sum can be made to
// overflow. The number of records present is chosen separately and need not agree with the words.
Bytes Announcing(std::array<std::uint16_t, 8> words, std::size_t records) {
  Bytes file = sample::RandomScenario(7, 0, records);
  sample::SetUnitWords(file, words);
  return file;
}

// A total of 400 is still read whole, but from 401 on it is cut to 399 before it is compared with
// the records present. So 500 announced with 300 present shows two boxes, the second speaking of
// 399 and not 500. The total is a 16-bit sum: 65535 + 11 = 65546 wraps to 10, which raises no box.
// 40000 + 1 = 40001 is negative as a signed word (-25535), so it passes the upper limit and yields
// no units, while the box still prints 40001. In the last case the 40 bytes after record 8 are
// short of a full 65 and are not counted.
std::vector<CountCase> CountCases() {
  const std::string too_many = "Too many units in the scenario ! | There can max be 334 (ZOK editor)";
  const std::string mismatch = "Header does not match counted units.";
  return {
      {"nothing announced, nothing present", sample::RandomScenario(1, 0, 0), 0, {}},
      {"fewer present", sample::RandomScenario(2, 10, 8), 8,
       {mismatch + " | Header says : 10 | Counted units : 8 | I will read 8 of them."}},
      {"more present than announced", sample::RandomScenario(3, 10, 12), 10, {}},
      {"exactly 400", sample::RandomScenario(4, 400, 400), 400, {}},
      {"401 announced and present", sample::RandomScenario(5, 401, 401), 399,
       {too_many + " | The header says : 401 | I will only read 399 of them."}},
      {"500 announced, 300 present", sample::RandomScenario(6, 500, 300), 300,
       {too_many + " | The header says : 500 | I will only read 399 of them.",
        mismatch + " | Header says : 399 | Counted units : 300 | I will read 300 of them."}},
      {"a total that wraps past 0 again", Announcing({65535, 0, 0, 0, 0, 0, 0, 11}, 12), 10, {}},
      {"a total that wraps below 0", Announcing({40000, 0, 0, 0, 0, 0, 0, 1}, 5), 0,
       {mismatch + " | Header says : 40001 | Counted units : 0 | I will read 0 of them."}},
      {"a partial last record", sample::RandomScenario(8, 10, 8, 40), 8,
       {mismatch + " | Header says : 10 | Counted units : 8 | I will read 8 of them."}},
  };
}

TEST(LoadDialog, UnitCountsFollowTheHeaderWithinTheLimits) {
  for (const CountCase& c : CountCases()) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::WriteFile(test::In(dir, "case.scn"), c.file);
    test::ScopedCurrentDir here(dir.path());
    ScriptedConsole console{key::Enter};
    // Each expected box gets one Esc. Enter is key 0, so box i is on the screen when key i + 1 is
    // taken.
    for (std::size_t i = 0; i < c.boxes.size(); ++i) console.Add({key::Esc});
    App app(console);
    UnitRecord earlier;
    earlier.bytes.fill(0x77);
    // Every slot gets a known pattern before the load, so that a slot the loader should leave
    // alone can be told from one it wrote.
    test::Records(app.doc).units.fill(earlier);

    LoadDialog(app);

    EXPECT_TRUE(app.doc.Loaded());
    EXPECT_EQ(app.doc.FileName(), test::In(dir, "case.scn"));
    EXPECT_EQ(test::Records(app.doc).unit_count, c.expected_count);
    // A key left over means that an expected box never came up. This has to stop the test here,
    // since the screens read next would not exist.
    ASSERT_EQ(console.KeysLeft(), 0u);
    for (std::size_t i = 0; i < c.boxes.size(); ++i)
      EXPECT_EQ(LoadBoxLines(console.ScreenAtKey(i + 1)), c.boxes[i]) << "box " << i + 1;
    for (int u = 1; u <= kMaxUnits; ++u) {
      const std::size_t at = scnfile::UnitOffset(u);
      const bool read = u <= c.expected_count;
      // The file is sliced only for units that were read. For a higher slot the offset may lie
      // beyond the end of the file, so it must not be turned into iterators.
      const Bytes expected = read ? Bytes(c.file.begin() + static_cast<long>(at),
                                          c.file.begin() + static_cast<long>(at + 65))
                                  : Bytes(65, 0x77);  // slots above keep an earlier load's units
      ASSERT_EQ(Bytes(test::Records(app.doc).Unit(u).bytes.begin(), test::Records(app.doc).Unit(u).bytes.end()), expected) << "unit " << u;
    }
  }
}

// Enter picks the file as key 0, and the box then stands through Enter, x and F10 until Esc closes
// it. The screen at key 4 is therefore the one after three ignored keys, and it must equal the
// screen at key 1.
TEST(LoadDialog, TheLoadBoxesAreRedWindowsOfTheirOwnForm) {
  test::TempDir dir;
  test::WriteFile(test::In(dir, "big.scn"), sample::RandomScenario(9, 401, 401));
  test::ScopedCurrentDir here(dir.path());
  ScriptedConsole console{key::Enter, key::Enter, 'x', key::F10, key::Esc};
  App app(console);
  LoadDialog(app);
  const TextScreen& box = console.ScreenAtKey(1);
  EXPECT_EQ(box.ReadCharAt(20, 8), 201);
  EXPECT_EQ(box.ReadCharAt(59, 13), 188);
  EXPECT_EQ(box.ReadAttrAt(20, 8), Attr(15, 4));
  EXPECT_EQ(test::TextAt(box, 36, 8, 9), " ERROR ! ");
  EXPECT_EQ(box.ReadAttrAt(36, 8), Attr(15, 4));
  EXPECT_EQ(box.ReadAttrAt(40, 9), Attr(14, 4));
  EXPECT_EQ(test::TextAt(box, 32, 13, 16), " ESC : Continue ");
  EXPECT_TRUE(console.ScreenAtKey(4).SameView(box));  // other keys leave the box as it is
}

// The first Enter loads a.scn; Down and Enter belong to the second dialog and load b.scn. Going
// from 20 units to 5 shows that the count shrinks as well. The second file announces exactly the
// records it has and carries nothing after them, so the document's blocks can be compared with the
// whole file.
TEST(LoadDialog, ASecondLoadReplacesEveryBlock) {
  test::TempDir dir;
  const Bytes first = sample::RandomScenario(11, 20, 20), second = sample::RandomScenario(12, 5, 5);
  test::WriteFile(test::In(dir, "a.scn"), first);
  test::WriteFile(test::In(dir, "b.scn"), second);
  test::ScopedCurrentDir here(dir.path());
  ScriptedConsole console{key::Enter, key::Down, key::Enter};
  App app(console);
  LoadDialog(app);
  ASSERT_EQ(test::Records(app.doc).unit_count, 20);
  LoadDialog(app);
  EXPECT_EQ(app.doc.FileName(), test::In(dir, "b.scn"));
  EXPECT_EQ(test::Records(app.doc).unit_count, 5);
  EXPECT_EQ(ScenarioBlocks(app.doc.Records()), second);
}

// An earlier scenario, loaded and edited, that a failed load must leave exactly as it was.
struct LoadedEarlier {
  // Fills the document without the dialog, so no keys are used up. The snapshot is taken after the
  // year is edited; taken earlier, it would not notice a failed load that threw the edit away.
  explicit LoadedEarlier(App& app) {
    test::HoldScenario(app.doc, ParseScenario(sample::DemoScenario()).scenario->image);
    test::SetLoaded(app.doc);
    test::SetFileName(app.doc, "/earlier/DEMO.SCN");
    test::Records(app.doc).header.Set(header::DateYear, 44);
    blocks = ScenarioBlocks(app.doc.Records());
  }
  // Compares the records, the loaded flag and the file name, since a load that fails midway could
  // have replaced just one of them.
  bool Unchanged(const App& app) const {
    return ScenarioBlocks(app.doc.Records()) == blocks && app.doc.Loaded() &&
           app.doc.FileName() == "/earlier/DEMO.SCN";
  }
  Bytes blocks;
};

std::string ErrorBoxText(const TextScreen& s) { return test::FramedBoxText(s, 8); }

// The refused sizes end at 11349, one byte under the 11350 of the fixed blocks. Each reason must
// be followed by the promise that nothing was changed, and the document and the screen are then
// checked against that promise.
TEST(LoadDialog, AFileThatCannotBeLoadedIsNamedWithItsReasonAndLosesNothing) {
  struct Case {
    const char* name;
    const char* file;  // what the user picks
    Bytes content;     // empty: the file does not exist; it is typed at the name prompt
    std::string reason;
  };
  const Case cases[] = {
      {"missing", "gone.scn", {}, "The file cannot be opened: it does not exist."},
      {"too short", "short.scn", Bytes(9000, 1),
       "The file is too short: 9000 bytes, a scenario has at | least 11350."},
      {"fixed blocks only just missing", "cut.scn", Bytes(11349, 2),
       "The file is too short: 11349 bytes, a scenario has at | least 11350."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    if (!c.content.empty()) test::WriteFile(test::In(dir, c.file), c.content);
    test::ScopedCurrentDir here(dir.path());
    ScriptedConsole console;
    // A file that does not exist cannot be picked from the list, so its name is typed at the
    // prompt that F2 opens.
    if (c.content.empty()) {
      console.Add({key::F2});
      console.AddText(c.file);
    }
    console.Add({key::Enter, key::Esc});
    App app(console);
    const LoadedEarlier earlier(app);
    // Taken before the dialog draws anything, to show later that the picker and the error box are
    // both cleared from the main screen.
    const TextScreen before = app.screen;

    LoadDialog(app);

    // The last key used is the Esc that closes the box, so its screen shows the box. Counting from
    // the end is needed because a typed name uses more keys than a picked one.
    const std::string shown = ErrorBoxText(console.ScreenAtKey(console.KeysUsed() - 1));
    EXPECT_EQ(shown.substr(0, 32), "Cannot load the scenario file | ");
    EXPECT_NE(shown.find(test::In(dir, c.file)), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.reason + " | Nothing was changed."), std::string::npos) << shown;
    EXPECT_TRUE(earlier.Unchanged(app));
    EXPECT_TRUE(app.screen.SameView(before));
  }
}

TEST(LoadDialog, AFileWithoutReadPermissionIsRefused) {
  // The folder is opened to other users so that the unprivileged child can enter and list it; only
  // the file itself, with mode 0, may be what refuses. The child is needed because root is not
  // held back by mode bits.
  test::TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  test::WriteFile(test::In(dir, "locked.scn"), sample::DemoScenario());
  ::chmod((test::In(dir, "locked.scn")).c_str(), 0);
  const std::string result = test::InChild(
      [&] {
        test::ScopedCurrentDir here(dir.path());
        ScriptedConsole console{key::Enter, key::Esc};
        App app(console);
        const LoadedEarlier earlier(app);
        LoadDialog(app);
        // The child works on its own copy of memory, so a changed document has to be reported in
        // the returned text.
        return ErrorBoxText(console.ScreenAtKey(1)) + (earlier.Unchanged(app) ? "" : " CHANGED");
      },
      /*unprivileged=*/true);
  EXPECT_NE(result.find("The file cannot be opened: access is denied. | Nothing was changed."),
            std::string::npos)
      << result;
  EXPECT_EQ(result.find("CHANGED"), std::string::npos);
}

TEST(LoadDialog, ATypedNameWithAFolderPartLoadsTheFileBesideTheFolderShown) {
  // The same relative name leads to one file from the start folder and to another from "sub".
  test::TempDir dir;
  const Bytes at_start = sample::RandomScenario(13, 3, 3), in_sub = sample::RandomScenario(14, 4, 4);
  std::filesystem::create_directories(dir.path() / "x");
  std::filesystem::create_directories(dir.path() / "sub/x");
  test::WriteFile(test::In(dir, "x/y.scn"), at_start);
  test::WriteFile(test::In(dir, "sub/x/y.scn"), in_sub);
  test::WriteFile(test::In(dir, "top.scn"), at_start);
  test::ScopedCurrentDir here(dir.path());
  // The picker starts on top.scn, the first file after the folders; two steps up pass "x" and
  // reach "sub". Once that folder is open, x/y.scn must be taken relative to it and not to the
  // process's working folder, where the same name leads to the other file.
  ScriptedConsole console(test::Keys("<Up><Up><Enter><F2>x/y.scn<Enter>"));  // "..", "sub", "x"
  App app(console);
  LoadDialog(app);
  EXPECT_EQ(app.doc.FileName(), test::In(dir, "sub/x/y.scn"));
  EXPECT_EQ(ScenarioBlocks(app.doc.Records()), in_sub);
}

// Every way out of the picker without a file keeps the scenario loaded and its edits, so that
// F9 still saves them into the file they came from.
TEST(LoadDialog, LeavingThePickerWithoutAFileKeepsTheEditedScenarioAndF9SavesIt) {
  struct Case {
    const char* name;
    const char* leave;  // from the picker's first screen back to the main menu
  };
  // Esc at the prompt returns to the list when the folder has files, so the second case needs two.
  // In the third, Home and Down go past ".." to "empty"; with no files to list, the prompt comes
  // up by itself and a single Esc leaves the picker.
  const Case cases[] = {
      {"Esc in the list", "<Esc>"},
      {"Esc at the name prompt, then in the list", "<F2>zz<Esc><Esc>"},
      {"Esc at the name prompt in a folder without files", "<Home><Down><Enter>n<Esc>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const Bytes original = sample::DemoScenario();
    const std::string path = test::In(dir, "a.scn");
    test::WriteFile(path, original);
    std::filesystem::create_directory(dir.path() / "empty");
    test::ScopedCurrentDir here(dir.path());
    // Load a.scn, change the header's Selection, open the picker without saving (Y), leave it,
    // save, leave the program.
    ScriptedConsole console(test::Keys("<F8><Enter><F1>1<F10><F8>Y" + std::string(c.leave) + "<F9><Esc><Esc>"));
    App app(console);

    ASSERT_TRUE(test::RunScripted(app));

    // The script ends with one Esc for the saved box and one for the program, so the box is two
    // keys from the end whatever the length of the leave keys. In the first case 11 keys are used:
    // key 9 closes the box, and key 8 is the F9 pressed on the main screen.
    const std::size_t at_save = console.KeysUsed() - 2;
    EXPECT_EQ(test::FramedBoxText(console.ScreenAtKey(at_save), 8), "Scenario saved. | Scenario successful saved.");
    EXPECT_NE(test::TextAt(console.ScreenAtKey(at_save - 1), 23, 24, 57).find(path), std::string::npos)
        << "the work-file line still names the file";
    Bytes expected = original;
    // Only the edited Selection byte may differ from the file as it was loaded.
    expected[scnfile::kHeaderOffset + header::Selection.offset] = 1;
    EXPECT_EQ(test::ReadBytes(path), expected);
  }
}

// A folder the picker cannot list is said in a box like the load errors, and nothing is lost.
TEST(LoadDialog, AFolderThatCannotBeListedIsSaidAndTheDocumentStays) {
  struct Case {
    const char* name;
    // Runs when the folder is already the working folder, so the picker finds it spoilt on
    // opening. Mode 0333 leaves the right to enter and write but takes away the right to list.
    std::function<void(const std::string& folder)> spoil;  // in the child, inside the folder
    std::string reason;
  };
  const Case cases[] = {
      {"the working folder was removed", [](const std::string& f) { std::filesystem::remove(f); },
       "The folder cannot be read: it does not exist."},
      {"no right to read it", [](const std::string& f) { ::chmod(f.c_str(), 0333); },
       "The folder cannot be read: access is denied."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary folder is opened to everyone so that the unprivileged child can create "work"
    // in it. As its owner the child may then remove it or change its mode.
    test::TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    const std::string folder = test::In(dir, "work");
    const std::string shown = test::InChild(
        [&] {
          std::filesystem::create_directory(folder);
          std::filesystem::current_path(folder);
          c.spoil(folder);
          // One key is enough: no list can be shown, so the error box is already there at key 0.
          ScriptedConsole console{key::Esc};
          App app(console);
          const LoadedEarlier earlier(app);
          const TextScreen before = app.screen;
          LoadDialog(app);
          return ErrorBoxText(console.ScreenAtKey(0)) + (earlier.Unchanged(app) ? "" : " CHANGED") +
                 (app.screen.SameView(before) ? "" : " SCREEN");
        },
        /*unprivileged=*/true);
    // Where the system keeps no name for a removed working folder, the box says it is unknown.
    const bool named = SCN_HAVE_PROC_SELF || std::string_view(c.name) != "the working folder was removed";
    EXPECT_EQ(shown, "Cannot list the folder | " + (named ? folder : "(its name is unknown)") + " | " + c.reason +
                         " | Nothing was changed.");
  }
}

// The kind of file is judged before its length. A read of /dev/null gives no bytes at all, and yet
// the message must not be that the file is too short.
TEST(ScenarioFile, ADirectoryOrADeviceIsNoScenario) {
  test::TempDir dir;
  EXPECT_EQ(ReadScenarioFile(dir.path().string()).error, "The file cannot be loaded: it is a directory.");
  EXPECT_EQ(ReadScenarioFile("/dev/null").error, "The file cannot be loaded: it is not a regular file.");
}

// The load holds all that lies past the units in memory: up to the largest size, not a byte more.
TEST(ScenarioFile, AFileLargerThanTheEditorHoldsIsRefused) {
  test::TempDir dir;
  const std::string path = test::In(dir, "HUGE.SCN");
  test::WriteFile(path, sample::DemoScenario());
  std::vector<std::uint8_t> tail;
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLargestScenarioFile)), 0);  // holes: no disk taken
  // The limit itself is still accepted. All bytes after the last unit land in the tail, whose
  // length is the file size less the 11,350 fixed bytes and 65 for each unit.
  ASSERT_TRUE(ReadScenarioFile(path, nullptr, &tail).scenario);
  EXPECT_EQ(tail.size(), kLargestScenarioFile - 11'350 - 65 * sample::kDemoUnitCount);
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLargestScenarioFile + 1)), 0);
  EXPECT_EQ(ReadScenarioFile(path, nullptr, &tail).error, "The file cannot be loaded: it is larger than 256 MiB.");
}

}  // namespace
}  // namespace scn
