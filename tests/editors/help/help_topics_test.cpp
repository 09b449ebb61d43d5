/*
 * Checks the help pages as drawn against the topic data they are drawn from, and a few texts
 * against literals written out here. One script of keys walks through the topics, and a list built
 * beside it remembers at which key each page is on the screen. After the run each page is compared
 * cell by cell for characters and colours. Since that takes its texts from the topic data itself,
 * the second test pins the wording of chosen lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/app.h"
#include "editors/help/help_menu.h"
#include "editors/help/help_topic.h"
#include "support/screen_text.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::AttrRun;
using test::TextAt;

constexpr std::uint8_t kTextAttr = Attr(15, 1);
constexpr std::uint8_t kHeadingAttr = Attr(14, 1);

std::string SideLine(int page, int pages) {
  return "Side " + std::to_string(page) + " of " + std::to_string(pages);
}

// Every cell of the page area is either a listed line's character in its kind's colour or a
// blank in white on blue.
void ExpectPage(const TextScreen& s, HelpPage page, const std::string& where) {
  // Rows are indexed by their screen number, with index 0 unused, but columns by screen column
  // minus 1: a text put at index 2 starts in column 3. Lines must lie in rows up to 24 and fit in
  // the 80 columns.
  std::vector<std::string> chars(25, std::string(80, ' '));
  std::vector<std::vector<std::uint8_t>> attrs(25, std::vector<std::uint8_t>(80, kTextAttr));
  for (const HelpLine& line : page) {
    const std::string text = line.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
      chars[line.row][2 + i] = text[i];
      attrs[line.row][2 + i] = line.kind == HelpLineKind::Heading ? kHeadingAttr : kTextAttr;
    }
  }
  // Row 2 carries the side line and columns 1 and 80 lie outside the page area, so the caller
  // checks the former and neither column is compared here.
  for (int row = 3; row <= 24; ++row) {
    EXPECT_EQ(TextAt(s, 2, row, 78), chars[row].substr(1, 78)) << where << " row " << row;
    for (int column = 2; column <= 79; ++column)
      ASSERT_EQ(s.ReadAttrAt(column, row), attrs[row][column - 1])
          << where << " row " << row << " column " << column;
  }
}

TEST(HelpTopics, EveryPageOfEveryTopicIsDrawnWholeWithItsSideLine) {
  struct Expected {
    KeyCode key;
    const char* title;
    int pages;
  };
  const Expected expected[] = {
      {key::F1, " Scenario Data ", 2}, {key::F2, " Player Data ", 2},
      {key::F3, " Hex map Data ", 1},  {key::F4, " General map Data ", 1},
      {key::F5, " Unit Data ", 1},     {key::F6, " Program history ", 3},
  };
  // Stops here if the counts differ, because the loop below indexes both lists with the same
  // number.
  ASSERT_EQ(HelpTopics().size(), std::size(expected));

  std::vector<KeyCode> keys;
  std::vector<std::size_t> page_shown_at;  // key index at which each page is on the screen
  for (const Expected& e : expected) {
    keys.push_back(e.key);
    for (int p = 1; p <= e.pages; ++p) {
      // Taken before the page's own key is added, so it is the index of the key awaited while the
      // page shows. F1 is key 0, its pages show at keys 1 and 2, F2 is key 3 and its first page
      // shows at 4.
      page_shown_at.push_back(keys.size());
      keys.push_back(p < e.pages ? key::Down : key::Esc);
    }
  }
  keys.push_back(key::Esc);
  ScriptedConsole console(keys);
  App app(console);
  ShowHelpMenu(app);
  EXPECT_EQ(console.KeysLeft(), 0u);

  std::size_t next = 0;
  for (std::size_t t = 0; t < std::size(expected); ++t) {
    const HelpTopic& topic = HelpTopics()[t];
    ASSERT_EQ(topic.key, expected[t].key);
    // Has to hold before topic.pages[p - 1] is read below.
    ASSERT_EQ(static_cast<int>(topic.pages.size()), expected[t].pages);
    for (int p = 1; p <= expected[t].pages; ++p) {
      const TextScreen& s = console.ScreenAtKey(page_shown_at[next++]);
      const std::string where = std::string(expected[t].title) + "page " + std::to_string(p);
      const std::string title = expected[t].title;
      // The title is centred on column 40 with the half length rounded down: " Player Data " has
      // 13 characters and starts at 40 - 6 = 34.
      const int title_column = 40 - static_cast<int>(title.size()) / 2;
      EXPECT_EQ(TextAt(s, title_column, 1, static_cast<int>(title.size())), title) << where;
      EXPECT_EQ(TextAt(s, 68, 2, 11), SideLine(p, expected[t].pages)) << where;
      EXPECT_TRUE(AttrRun(s, 68, 2, 11, kTextAttr)) << where;
      ExpectPage(s, topic.pages[p - 1], where);
    }
  }
}

TEST(HelpTopics, TextsWhereASlipIsLikelyAreExact) {
  ScriptedConsole console{key::F1,   key::Down, key::Esc, key::F6,
                          key::Down, key::Down, key::Esc, key::Esc};
  App app(console);
  ShowHelpMenu(app);

  const TextScreen& scenario2 = console.ScreenAtKey(2);
  // Five blanks after the full stop are compared too, so leftover characters behind the text would
  // show.
  EXPECT_EQ(TextAt(scenario2, 3, 14, 46), "The hex`s are selected in \"Hex map data\".     ");
  // The backtick is the eighth character of a text that starts in column 3, hence column 10.
  EXPECT_EQ(scenario2.ReadCharAt(10, 14), 96);
  // Bytes 0x19 and 0x18 are the down and up arrows of the PC character set.
  EXPECT_EQ(TextAt(scenario2, 23, 25, 34), " ESC : Return  \x19\x18 : Next/Previous ");
  EXPECT_TRUE(AttrRun(scenario2, 23, 25, 34, kTextAttr));

  // Keys 0 to 2 belong to the F1 topic; F6 is key 3, and two Downs bring its third page up for key
  // 6.
  const TextScreen& history3 = console.ScreenAtKey(6);
  EXPECT_EQ(TextAt(history3, 68, 2, 11), "Side 3 of 3");
  const std::pair<int, const char*> last_page[] = {
      {3, "Version 1.22. (02/04-00)"},
      {4, "Some minor fixes."},
      {6, "Version 1.23. (23/05-00)"},
      {7, "Added range check on x.y for a unit. Any unit outside the map range will be"},
      {8, "converted to a inside range. Change a fault in Leader unknown byte."},
  };
  for (const auto& [row, text] : last_page) {
    const std::string want = text;
    EXPECT_EQ(TextAt(history3, 3, row, static_cast<int>(want.size())), want);
  }
  // The version line is a heading, the text below it is plain.
  EXPECT_EQ(history3.ReadAttrAt(3, 6), kHeadingAttr);
  EXPECT_EQ(history3.ReadAttrAt(3, 7), kTextAttr);
}

}  // namespace
}  // namespace scn
