// The message boxes the main menu opens before any scenario is loaded, and the About box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_menu/main_screen.h"
#include "main_menu/save_boxes.h"
#include "support/screen_text.h"
#include "support/shell_run.h"
#include "screen/message_box.h"

namespace scn {
namespace {

using test::TextAt;

// A line of text expected in a box. It carries no column, because the check works out the start
// from the text's length, centred on column 40. Spaces at either end of a text count towards that
// length and must be on the screen too.
struct Line {
  int row;
  std::uint8_t attr;
  std::string text;  // empty: a row of our own credits, checked for colour only
};

// The corners are 1-based screen cells and belong to the box: the frame stands on them, so the
// inside runs from left + 1 to right - 1. A line whose row is top or bottom is therefore written
// into the frame itself, as the title and the ESC hint are.
struct BoxCase {
  const char* name;
  KeyCode key;
  int left, top, right, bottom;
  std::uint8_t frame_attr;
  std::vector<Line> lines;
};

// Shared by F1 to F5, which must all open the same box while no scenario is loaded.
const std::vector<Line> kMustLoad = {{8, 0x4F, " ERROR "},
                                     {9, 0x4F, "You must load a scenario !!"},
                                     {10, 0x4F, "before you can edit or view it."},
                                     {11, 0x4F, " ESC : Return "}};

const BoxCase kBoxes[] = {
    {"F1", key::F1, 20, 8, 59, 11, 0x4E, kMustLoad},
    {"F2", key::F2, 20, 8, 59, 11, 0x4E, kMustLoad},
    {"F3", key::F3, 20, 8, 59, 11, 0x4E, kMustLoad},
    {"F4", key::F4, 20, 8, 59, 11, 0x4E, kMustLoad},
    {"F5", key::F5, 20, 8, 59, 11, 0x4E, kMustLoad},
    {"F9", key::F9, 20, 8, 59, 11, 0x4E,
     {{8, 0x4F, " ERROR "},
      {9, 0x4F, "Save what ????."},
      {10, 0x4F, "You need to load something first."},
      {11, 0x4F, " ESC : Return "}}},
    {"F7", key::F7, 19, 8, 61, 14, 0x1F,
     {{8, 0x1F, " About "}, {9, 0x1E, ""}, {10, 0x1E, ""}, {14, 0x1F, " ESC : Return "}}},
};

// Keys a box must ignore: Enter, letters, other function keys, the cursor block, mouse codes.
const std::vector<KeyCode> kIgnored = {key::Enter, 'a', 'Q', ' ', key::F1, key::F7,
                                       key::F10,   139, 140, key::Up, key::Tab, key::Backspace,
                                       128,        129, 130, 131, 132, 133};

// 201 and 188 are the double-line top left and bottom right corners of code page 437.
void ExpectBoxDrawn(const TextScreen& s, const BoxCase& box) {
  EXPECT_EQ(s.ReadCharAt(box.left, box.top), 201);
  EXPECT_EQ(s.ReadCharAt(box.right, box.bottom), 188);
  EXPECT_EQ(s.ReadAttrAt(box.left, box.top), box.frame_attr);
  EXPECT_EQ(s.ReadAttrAt(box.right, box.top + 1), box.frame_attr);
  EXPECT_EQ(s.ReadAttrAt(box.right + 1, box.top + 1), 0x00) << "the shadow right of the box";
  EXPECT_EQ(s.ReadAttrAt(box.left + 2, box.bottom + 1), 0x00) << "the shadow below the box";
  EXPECT_NE(s.ReadAttrAt(box.left + 1, box.bottom + 1), 0x00) << "the shadow starts 2 columns in";
  for (const Line& line : box.lines) {
    const std::string row = TextAt(s, box.left + 1, line.row, box.right - box.left - 1);
    if (line.text.empty()) {
      // The wording is left open, so the text is found by trimming the blanks. Index 0 of the row
      // is column left + 1, which is added back before the start is compared.
      const std::size_t first = row.find_first_not_of(' ');
      const std::size_t last = row.find_last_not_of(' ');
      // A blank row would make the length below meaningless. The assertion leaves only this
      // function, so the remaining boxes are still tried.
      ASSERT_NE(first, std::string::npos) << "row " << line.row << " has credits";
      const int length = static_cast<int>(last - first + 1);
      EXPECT_EQ(box.left + 1 + static_cast<int>(first), 40 - length / 2) << row;
      EXPECT_TRUE(test::AttrRun(s, box.left + 1 + static_cast<int>(first), line.row, length, line.attr));
      continue;
    }
    const int length = static_cast<int>(line.text.size());
    // The half is rounded down: the 27 characters of "You must load a scenario !!" start at 40 -
    // 13 = 27 and end at column 53.
    const int start = 40 - length / 2;
    EXPECT_EQ(TextAt(s, start, line.row, length), line.text);
    EXPECT_TRUE(test::AttrRun(s, start, line.row, length, line.attr)) << line.text;
  }
}

TEST(MainMenuBoxes, OpenIgnoreOtherKeysAndEscRestoresTheScreen) {
  for (const BoxCase& box : kBoxes) {
    SCOPED_TRACE(box.name);
    ScriptedConsole console{box.key};
    for (KeyCode k : kIgnored) console.Add({k});
    console.Add({key::Esc});
    App app(console);
    ASSERT_FALSE(test::RunScripted(app));
    // The key that opens the box, the 18 ignored ones and Esc make 20.
    const std::size_t keys = 2 + kIgnored.size();
    ASSERT_EQ(console.KeysUsed(), keys) << "the box read every key up to Esc, then the menu one more";

    const TextScreen& main_screen = console.ScreenAtKey(0);
    const TextScreen& open = console.ScreenAtKey(1);
    ExpectBoxDrawn(open, box);
    // Screen i is the one shown when key i is asked for, so it holds the effect of key i - 1. The
    // last one looked at here is the screen just before Esc is taken.
    for (std::size_t i = 2; i < keys; ++i)
      EXPECT_TRUE(console.ScreenAtKey(i).SameView(open)) << "after ignored key " << i - 1;
    EXPECT_TRUE(console.ScreenAtKey(keys).SameView(main_screen)) << "Esc gives the screen back";
    EXPECT_EQ(console.Beeps(), 0);
  }
}

TEST(MainMenuBoxes, TheSavedBoxHasAWhiteFrameAndYellowLines) {
  const BoxCase saved{"saved", 0, 20, 8, 59, 11, 0x1F,
                      {{8, 0x1F, " OK "},
                       {9, 0x1E, "Scenario saved."},
                       {10, 0x1E, "Scenario successful saved."},
                       {11, 0x1F, " ESC : Return "}}};
  // The box is called directly, without the menu. Had Enter or the right button closed it, keys
  // would be left over in the script.
  ScriptedConsole console{key::Enter, key::MouseRightButton, key::Esc};
  App app(console);
  DrawStartupScreen(app.screen);
  // A copy, since the box draws on app.screen itself and the end of the test needs the earlier
  // picture.
  const TextScreen before = app.screen;
  ShowSavedBox(app);
  ExpectBoxDrawn(console.ScreenAtKey(0), saved);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(app.screen.SameView(before));
}

TEST(MainMenuBoxes, TheAboutBoxOpensAgainAndAgain) {
  // The script ends with the box open for the third time, so screen 5, taken when a key past the
  // end is asked for, shows the box like screens 1 and 3.
  ScriptedConsole console{key::F7, key::Esc, key::F7, key::Esc, key::F7};
  App app(console);
  ASSERT_FALSE(test::RunScripted(app));
  EXPECT_TRUE(console.ScreenAtKey(3).SameView(console.ScreenAtKey(1)));
  EXPECT_TRUE(console.ScreenAtKey(5).SameView(console.ScreenAtKey(1)));
  EXPECT_TRUE(console.ScreenAtKey(4).SameView(console.ScreenAtKey(0)));
}

}  // namespace
}  // namespace scn
