/*
 * Drives the file picker with scripted keys and checks what it shows and returns. A test fills a
 * temporary directory, gives its keys to a Journey and lets it call PickFile; the console keeps a
 * copy of the screen for each key waited for, so a step in the middle can be examined after the
 * picker has returned. Expected cells are built in the same 14-column form in which they are read
 * back from the screen. Cases that remove the working directory or depend on file permissions run
 * in a child process and hand their findings back as one string.
 */
#include "screen/picker/file_picker.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/screen_text.h"
#include "format/text/cp437.h"
#include "files/directory_entries.h"
#include "files/file_mask.h"
#include "system_features.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::TextAt;

// The frame takes one cell on each side, so the list has 42 columns (34..75, three cells of 14)
// and 13 rows (7..19). Row 20 is the bottom frame, where the tests look for the hint, messages and
// the name prompt. The positions written out below all depend on these numbers.
constexpr PickerLayout kLayout{.left = 33, .top = 6};  // 3 columns of 13 rows: 33..76, 6..20
const std::uint8_t kHighlight = Attr(0, 3);

// A directory to pick from, with the files and subdirectories named.
struct PickerDir {
  // Files are written before the directories in `dirs` are made, so a name such as "sub/deep.scn"
  // relies on the test helpers to create its parent.
  PickerDir(std::initializer_list<const char*> files, std::initializer_list<const char*> dirs = {}) {
    for (const char* f : files) test::WriteFile(test::In(dir, f), {1, 2, 3});
    for (const char* d : dirs) std::filesystem::create_directories(dir.path() / d);
  }
  // Without a name this gives the directory itself, which is what the picker is started in.
  std::string Path(const std::string& name = {}) const {
    return name.empty() ? dir.path().string() : test::In(dir, name);
  }
  // As a member it is constructed before the constructor's body runs, so the directory is there to
  // be filled.
  test::TempDir dir;
};

// The name cell (14 wide) of list slot `slot`, counted down the columns from 0.
std::string Slot(const TextScreen& s, int slot) {
  // Slot 15, for example, is the third row of the second column: 34 + 1 * 14 = 48 across, 7 + 2 =
  // 9 down.
  return TextAt(s, 34 + slot / 13 * 14, 7 + slot % 13, 14);
}
// Reads the colour of the cell's first position alone, the blank before the name.
std::uint8_t SlotAttr(const TextScreen& s, int slot) {
  return s.ReadAttrAt(34 + slot / 13 * 14, 7 + slot % 13);
}
// The text expected in a cell: a blank, the name, then blanks up to 14. "a.SCN" gets eight blanks
// after it. Names cut by the picker are 12 characters with their marker, so a blank stays on both
// sides.
std::string Cell(std::string name) {
  name = " " + name;
  name.resize(14, ' ');
  return name;
}

// One run of the picker together with its keys. Console and screen outlive the call to Pick, so
// both can be examined afterwards.
struct Journey {
  explicit Journey(std::vector<KeyCode> keys) : console(std::move(keys)), ui(console) {}
  PickResult Pick(const std::string& start, std::string_view mask = "*.scn") {
    return PickFile(ui, kLayout, mask, start);
  }
  // The screen as it stood while key number `key`, counted from 0, was awaited: At(0) is the
  // picker before any key has acted, At(2) shows the effect of the first two.
  const TextScreen& At(std::size_t key) const { return console.ScreenAtKey(key); }
  // Must stay declared before ui, which is constructed from it.
  ScriptedConsole console;
  UiContext ui;
};

TEST(FileMask, MatchesIgnoringLetterCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  };
  // A star may stand for nothing, as in ".scn" and "", while a question mark takes exactly one
  // character. For "*abd*" the attempt at the start of "abcabd" fails at the "c", so the matcher
  // has to try again further on.
  const Case cases[] = {{"MAP01.SCN", "*.scn", true}, {"map01.scn", "*.SCN", true},
                        {"a.scn.bak", "*.scn", false}, {"scn", "*.scn", false},
                        {".scn", "*.scn", true},       {"x1.scn", "x?.scn", true},
                        {"x12.scn", "x?.scn", false},  {"abcabd.scn", "*abd*", true},
                        {"anything", "*", true},       {"", "*", true}};
  for (const Case& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(FilePicker, ListsDirectoriesFirstThenMatchingFilesWithTheHighlightOnTheFirstFile) {
  PickerDir d({"b.scn", "MAP01.SCN", "a.SCN", "notes.txt", ".hidden.scn"}, {"zeta", "Alpha"});
  Journey j({key::Enter});
  const PickResult r = j.Pick(d.Path());
  const TextScreen& s = j.At(0);
  // The order ignores letter case; by byte values "MAP01.SCN" would come before "a.SCN". The
  // hidden file is left out although it fits the mask, and the last, empty entry checks that the
  // list ends there.
  const std::vector<std::string> expected = {"..", "Alpha/", "zeta/", "a.SCN", "b.scn", "MAP01.SCN", ""};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Slot(s, static_cast<int>(i)), Cell(expected[i]));
  EXPECT_EQ(SlotAttr(s, 3), kHighlight);
  EXPECT_EQ(SlotAttr(s, 2), Attr(15, 1));
  EXPECT_EQ(r.status, kPickerChosen);
  EXPECT_EQ(r.path, d.Path("a.SCN"));
}

TEST(FilePicker, OpensDirectoriesAndComesBackWithoutChangingTheWorkingDirectory) {
  PickerDir d({"top.scn", "sub/deep.scn", "sub/other.scn"}, {"sub"});
  const std::string cwd = WorkingDirectory();
  // Up to "sub", open it; back up through ".."; down to sub again, open it; choose the 2nd file.
  Journey j({key::Up, key::Enter, key::Home, key::Enter, key::Enter, key::Down, key::Enter});
  const PickResult r = j.Pick(d.Path());
  // Keys 0 and 1 have opened "sub", whose list is "..", "deep.scn", "other.scn".
  EXPECT_EQ(Slot(j.At(2), 1), Cell("deep.scn"));
  EXPECT_EQ(SlotAttr(j.At(2), 1), kHighlight);  // in sub, on its first file
  EXPECT_EQ(SlotAttr(j.At(4), 1), kHighlight);  // back up, on the directory we came from
  EXPECT_EQ(r.path, d.Path("sub/other.scn"));
  EXPECT_EQ(WorkingDirectory(), cwd);
}

TEST(FilePicker, EscLeavesWithStatusOneAndTheScreenAsItWas) {
  PickerDir d({"a.scn"});
  // The first Esc closes only the name prompt that F2 opened; the second leaves the picker.
  Journey j({key::Down, key::F2, 'x', key::Esc, key::Esc});
  j.ui.screen.FillArea(1, 1, 80, 25, 7, 0, 176);
  const TextScreen before = j.ui.screen;
  const PickResult r = j.Pick(d.Path());
  EXPECT_EQ(r.status, kPickerEscaped);
  EXPECT_EQ(r.path, "");
  EXPECT_TRUE(j.ui.screen.SameView(before));
}

TEST(FilePicker, ATypedNameIsTakenFromTheFolderShown) {
  struct Case {
    const char* typed;
    std::string path;  // "@x": x in the test's directory, with every "." and ".." taken out
  };
  // The folder shown is "sub". A name need not exist to be taken, nor need its folder: there is no
  // "x" here.
  const Case cases[] = {{"new.scn", "@sub/new.scn"},
                        {"x/y.scn", "@sub/x/y.scn"},
                        {"../top.scn", "@top.scn"},
                        {"./inner/../new.scn", "@sub/new.scn"},
                        {"/abs//y.scn", "/abs/y.scn"},
                        {"inner", "@sub/inner/in.scn"},          // a folder opens
                        {"../sub/inner/", "@sub/inner/in.scn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PickerDir d({"top.scn", "sub/inner/in.scn"}, {"sub/inner"});
    // Into "sub" (above the highlighted top.scn), then the name prompt.
    Journey j({key::Up, key::Enter, key::F2});
    j.console.AddText(c.typed);
    // A typed folder opens at the first Enter, and the second takes its highlighted "in.scn". For
    // the other names the first Enter already ends the picker and the second stays unread.
    j.console.Add({key::Enter, key::Enter});
    const PickResult r = j.Pick(d.Path());
    EXPECT_EQ(r.status, kPickerChosen);
    EXPECT_EQ(r.path, c.path[0] == '@' ? d.Path(c.path.substr(1)) : c.path);
  }
}

// Letters beyond ASCII are typed as the code page shows them and find the file whose UTF-8 name
// has those letters; a letter the code page lacks, or a picture glyph, is refused with a beep.
TEST(FilePicker, TheNamePromptTakesLettersBeyondAscii) {
  PickerDir d({"\xc2\xa3ord.scn", "\xc3\xa4u.scn"});  // "£ord.scn", "äu.scn"
  // No F2 is needed, since a typed character opens the prompt by itself. 156 is the pound sign in
  // code page 437; the two keys after it are the refused ones and account for the two beeps.
  Journey j({TypedChar(156), key::Untypable, TypedChar(1), 'o', 'r', 'd', '.', 's', 'c', 'n',
             key::Enter});
  const PickResult r = j.Pick(d.Path());
  EXPECT_EQ(r.status, kPickerChosen);
  EXPECT_EQ(r.path, d.Path("\xc2\xa3ord.scn"));
  // Key 10 is the Enter, so the name is complete on this screen.
  EXPECT_NE(TextAt(j.At(10), 34, 20, 42).find("Name: \x9cord.scn"), std::string::npos);
  EXPECT_EQ(j.console.Beeps(), 2);
}

TEST(FilePicker, EscAtTheNamePromptWhereNoFileMatchesGivesStatusThree) {
  PickerDir d({"readme.txt"}, {"sub"});
  // With no file to go back to, Esc at the prompt ends the picker at once with its own status;
  // where files match, it would just close the prompt.
  Journey j({'n', key::Backspace, key::Esc});
  const PickResult r = j.Pick(d.Path());
  EXPECT_EQ(r.status, kPickerNoName);
  EXPECT_EQ(TextAt(j.At(0), 35, 20, 40).find("No file matches *.scn") != std::string::npos, true);
  EXPECT_EQ(SlotAttr(j.At(0), 0), kHighlight);  // no file: the highlight is on the first entry
  EXPECT_NE(TextAt(j.At(1), 34, 20, 42).find("Name: n"), std::string::npos);
}

TEST(FilePicker, LongNamesAreCutWithAMarkerAndNothingIsDrawnOutsideTheWindow) {
  PickerDir d({"a_very_long_scenario_name.scn", "short.scn"}, {"a_long_directory_name"});
  test::TempDir other;
  const std::string deep = other.path().string() + "/" + std::string(60, 'd');
  std::filesystem::create_directories(deep);
  Journey j({key::Enter, key::Esc, key::Esc});
  j.ui.screen.FillArea(1, 1, 80, 25, 7, 0, 176);
  const TextScreen before = j.ui.screen;
  j.Pick(d.Path());
  const TextScreen& s = j.At(0);
  // A directory keeps its slash after the marker, so it shows ten characters of its name where a
  // file shows eleven.
  EXPECT_EQ(Slot(s, 1), Cell("a_long_dir\xAF/"));
  EXPECT_EQ(Slot(s, 2), Cell("a_very_long\xAF"));
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      if (row < 6 || row > 20 || column < 33 || column > 76) {
        // The comparison covers characters and colours right up to the frame, so even a shadow
        // would fail it. ASSERT stops at the first differing cell instead of reporting hundreds.
        ASSERT_EQ(s.At(column, row), before.At(column, row)) << column << "," << row;
      }
  // Inside a directory of a long path, the heading keeps the path's end within the frame.
  Journey k({key::Esc});
  // The heading has 42 columns between the corners; " ...", 35 letters and a blank make 40.
  k.Pick(deep);
  const std::string top = TextAt(k.At(0), 33, 6, 44);
  EXPECT_EQ(static_cast<unsigned char>(top[0]), 201);
  EXPECT_EQ(static_cast<unsigned char>(top[43]), 187);
  EXPECT_NE(top.find(" ..." + std::string(35, 'd') + " "), std::string::npos) << top;
}

TEST(FilePicker, ControlBytesInNamesStayBytesInTheCells) {
  PickerDir d({"\x1b[2Jx.scn", "tab\there.scn"});
  Journey j({key::Esc});
  j.Pick(d.Path());
  EXPECT_EQ(Slot(j.At(0), 1), Cell("\x1b[2Jx.scn"));
  EXPECT_EQ(Slot(j.At(0), 2), Cell("tab\there.scn"));
  // Rows 8 and 9 hold slots 1 and 2. The cells keep the raw bytes, and the conversion for output
  // must turn them into the code page's picture glyphs.
  const std::string shown = Cp437ToUtf8(TextAt(j.At(0), 34, 8, 42) + TextAt(j.At(0), 34, 9, 42));
  for (unsigned char ch : shown) EXPECT_GE(ch, 0x20) << "a control byte would reach the terminal";
}

TEST(FilePicker, UnicodeNamesShowTheirOwnLettersAndAreCutByCharacters) {
  // "Épée.scn", fourteen "É" and a name that is not UTF-8, in a directory named "café".
  const std::string epee = "\xC3\x89p\xC3\xA9" "e.scn", long_name = [] {
    std::string s;
    for (int i = 0; i < 14; ++i) s += "\xC3\x89";
    return s + ".scn";
  }();
  PickerDir d({});
  const std::string cafe = d.Path("caf\xC3\xA9");
  std::filesystem::create_directory(cafe);
  for (const std::string& name : {epee, long_name, std::string("\xE9t\xE9.scn")})
    test::WriteFile(cafe + "/" + name, {1});
  Journey j({key::Down, key::Enter});
  const PickResult r = j.Pick(cafe);
  const TextScreen& s = j.At(0);
  EXPECT_EQ(Slot(s, 1), Cell("\x90p\x82" "e.scn"));
  // Cut by characters: eleven letters, 22 bytes in UTF-8, and the marker. Cutting by bytes could
  // split a letter.
  EXPECT_EQ(Slot(s, 2), Cell(std::string(11, '\x90') + "\xAF"));
  EXPECT_EQ(Slot(s, 3), Cell("\xE9t\xE9.scn"));
  EXPECT_NE(TextAt(s, 33, 6, 44).find("caf\x82 "), std::string::npos);
  EXPECT_EQ(r.path, cafe + "/" + long_name) << "the chosen path keeps its own bytes";
}

TEST(FilePicker, KeysMoveThroughAListLongerThanTheWindow) {
  PickerDir d({});
  // Numbers from 100 to 149 all have three digits, so name order is number order.
  for (int i = 0; i < 50; ++i) test::WriteFile(d.Path("f" + std::to_string(100 + i) + ".scn"), {});
  struct Case {
    std::vector<KeyCode> keys;
    std::string chosen;
  };
  // The highlight starts at index 1, on "f100.scn" after "..". Right adds a column of 13, giving
  // index 14, "f113.scn"; PgDn adds a window of 39, giving index 40, "f139.scn".
  const Case cases[] = {
      {{key::Enter}, "f100.scn"},
      {{key::Down, key::Down, key::Enter}, "f102.scn"},
      {{key::Right, key::Enter}, "f113.scn"},
      {{key::PgDn, key::Enter}, "f139.scn"},
      {{key::PgDn, key::PgUp, key::Enter}, "f100.scn"},
      {{key::End, key::Enter}, "f149.scn"},
      {{key::End, key::Home, key::Down, key::Enter}, "f100.scn"},  // Home is ".."
      {{key::MouseDown, key::MouseLeftButton}, "f101.scn"},
  };
  for (const Case& c : cases) {
    Journey j(c.keys);
    EXPECT_EQ(j.Pick(d.Path()).path, d.Path(c.chosen));
    const TextScreen& last = j.At(c.keys.size() - 1);
    bool highlighted = false;
    for (int slot = 0; slot < 39; ++slot) highlighted |= SlotAttr(last, slot) == kHighlight;
    EXPECT_TRUE(highlighted) << c.chosen << ": the highlight stays in view";
  }
}

TEST(FilePicker, AFolderThatCannotBeListedGivesStatus99WithTheFolderAndWhy) {
  test::TempDir dir;
  const std::string gone = test::In(dir, "gone");
  // Run in a child because it changes the working directory and then removes it, which would upset
  // the tests that follow. The console has no keys: the picker must return without asking for one.
  const std::string result = test::InChild([&] {
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    ScriptedConsole console;
    UiContext ui(console);
    const PickResult r = PickFile(ui, kLayout, "*.scn");
    return std::to_string(r.status) + "|" + r.folder + "|" + r.reason;
  });
  EXPECT_EQ(result, "99|" + (SCN_HAVE_PROC_SELF ? gone : "") + "|it does not exist");  // a name the system kept

  const std::string locked = test::In(dir, "locked");
  std::filesystem::create_directory(locked);
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(locked.c_str(), 0311);
  // Mode 0311 lets others enter the folder but not read its list, and 0755 on the parent lets them
  // reach it. The child gives up its privileges because root would be able to list the folder
  // regardless.
  const std::string unreadable = test::InChild(
      [&] {
        ScriptedConsole console;
        UiContext ui(console);
        const PickResult r = PickFile(ui, kLayout, "*.scn", locked);
        return std::to_string(r.status) + "|" + r.folder + "|" + r.reason;
      },
      /*unprivileged=*/true);
  EXPECT_EQ(unreadable, "99|" + locked + "|access is denied");
}

TEST(FilePicker, TheHighlightedNameShowsWholeOnTheBottomFrameWhenItsColumnCutsIt) {
  const std::string very_long = std::string(50, 'v') + "_end.scn";
  PickerDir d({"campaign_part1.scn", "campaign_part2.scn", "short.scn", very_long.c_str()},
              {"a_long_directory_name"});
  // On campaign_part1, campaign_part2, short.scn, the very long one, then up to the folder.
  Journey j({key::Down, key::Down, key::Down, key::Home, key::Down, key::Esc});
  j.Pick(d.Path());
  const auto bottom = [&](std::size_t at) { return TextAt(j.At(at), 34, 20, 42); };
  // Puts the text in the middle of a 42-wide frame line; an odd blank falls to the right. The hint
  // is 33 long, so 4 frame characters stand before it and 5 after.
  const auto centred = [](const std::string& text) {
    std::string line(42, '\xCD');
    line.replace((42 - text.size()) / 2, text.size(), text);
    return line;
  };
  EXPECT_EQ(bottom(0), centred(" campaign_part1.scn "));
  // The text is 20 long with its blanks and starts at column 34 + 11 = 45, so column 46 is the
  // first letter of the name.
  EXPECT_EQ(j.At(0).ReadAttrAt(36 + 10, 20), Attr(14, 1)) << "in the colours of the headings";
  EXPECT_EQ(bottom(1), centred(" campaign_part2.scn "));
  EXPECT_EQ(bottom(2), centred(" Enter:Choose  F2:Name  ESC:Exit ")) << "a name that fits: the hint";
  // Fills the line exactly: 4 + 29 + 9 = 42.
  EXPECT_EQ(bottom(3), " ..." + std::string(29, 'v') + "_end.scn ") << "shortened from the left";
  EXPECT_EQ(bottom(5), centred(" a_long_directory_name/ "));
  for (std::size_t at : {0, 1}) {
    // Both campaign files look the same in the list, which is why the frame has to show the whole
    // name.
    EXPECT_EQ(Slot(j.At(at), 2), Cell("campaign_pa\xAF")) << "the list cells are as before";
    EXPECT_EQ(Slot(j.At(at), 3), Cell("campaign_pa\xAF"));
  }
}

TEST(FilePicker, ADirectoryThatCannotBeOpenedIsSaidAndTheListStays) {
  PickerDir d({"a.scn"}, {"locked"});
  ::chmod(d.Path().c_str(), 0755);
  ::chmod(d.Path("locked").c_str(), 0);
  const std::string result = test::InChild(
      [&] {
        // Home and Down reach "locked/", Enter fails to open it, and the screen at the final Esc,
        // key 3, shows the message with "a.scn" still in slot 2.
        ScriptedConsole console{key::Home, key::Down, key::Enter, key::Esc};
        UiContext ui(console);
        PickFile(ui, kLayout, "*.scn", d.Path());
        return TextAt(console.ScreenAtKey(3), 34, 20, 42) + "|" + Slot(console.ScreenAtKey(3), 2) +
               "|" + std::to_string(console.Beeps());
      },
      /*unprivileged=*/true);
  EXPECT_NE(result.find("Cannot open: access is denied"), std::string::npos) << result;
  EXPECT_NE(result.find(Cell("a.scn") + "|1"), std::string::npos) << result;
}

// Kept in its start folder (the page's working folder), the picker stays there at Backspace
// and "..", and a typed name that leads out is refused, said and beeped; below the start
// folder Backspace leads back up to it.
TEST(FilePicker, KeptInItsStartFolderItGoesNoHigher) {
  // The setting is not tied to one picker call, so the destructor turns it off again however the
  // test ends; otherwise later tests would be confined too.
  struct KeepInStartFolder {
    KeepInStartFolder() { KeepPickerInStartFolder(true); }
    ~KeepInStartFolder() { KeepPickerInStartFolder(false); }
  } keep;
  struct Case {
    std::vector<KeyCode> keys;
    const char* typed;   // then Enter, and Esc where it is refused
    const char* chosen;  // in the test's folder; "" when nothing is
  };
  // What counts is where a name ends up: "sub/../new.scn" contains ".." but resolves inside the
  // start folder and is accepted, while "../../x.scn" typed in "sub" ends above it.
  const Case cases[] = {
      {{key::Backspace, key::Enter}, "", "top.scn"},
      {{key::Home, key::Enter, key::End, key::Enter}, "", "top.scn"},
      // Into sub, back up, Backspace again stays; down from sub/ to top.scn.
      {{key::Up, key::Enter, key::Backspace, key::Backspace, key::Down, key::Enter}, "", "top.scn"},
      {{key::F2}, "../x.scn", ""},
      {{key::F2}, "/elsewhere/y.scn", ""},
      {{key::Up, key::Enter, key::F2}, "../../x.scn", ""},
      {{key::F2}, "sub/../new.scn", "new.scn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PickerDir d({"top.scn", "sub/in.scn"}, {"sub"});
    Journey j(c.keys);
    if (*c.typed) {
      j.console.AddText(c.typed);
      // After a refusal a single Esc leaves the picker, as the prompt is already closed. Where the
      // name is accepted, the Esc stays unread.
      j.console.Add({key::Enter, key::Esc});
    }
    const PickResult r = j.Pick(d.Path());
    if (*c.chosen) {
      EXPECT_EQ(r.path, d.Path(c.chosen));
      continue;
    }
    EXPECT_EQ(r.status, kPickerEscaped);
    // The last key used is that Esc, so this is the screen with the refusal on it.
    const TextScreen& refused = j.At(j.console.KeysUsed() - 1);
    EXPECT_NE(TextAt(refused, 34, 20, 42).find("Outside the working folder"), std::string::npos);
    EXPECT_EQ(j.console.Beeps(), 1);
  }
}

}  // namespace
}  // namespace scn
