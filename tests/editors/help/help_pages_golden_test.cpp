// Every help page as the user sees it, pinned by reviewed golden files: the topic pages of the
// help menu and the unit form's field help pages, each page's rows as text through the glyph
// table and its colours as a letter map. SCNEDIT_WRITE_GOLDEN=1 writes the files anew; read
// them against the pages the program should show before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "consoles/scripted/scripted_console.h"
#include "editors/app.h"
#include "editors/help/help_menu.h"
#include "editors/help/help_topic.h"
#include "editors/units/unit_help_pages.h"
#include "support/journey.h"

namespace scn {
namespace {

// Rows `first`..`last` of the screen as text, then their colours: a letter for each attribute in
// the order the rows first show it, and a row of letters for each row.
std::string Rows(const TextScreen& s, int first, int last) {
  std::istringstream screen_text(test::ScreenText(s));
  std::string line, text, legend, map;
  for (int row = 1; std::getline(screen_text, line); ++row)
    if (row >= first && row <= last) text += line + "\n";
  std::vector<std::uint8_t> seen;
  for (int row = first; row <= last; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const std::uint8_t attr = s.ReadAttrAt(column, row);
      auto at = std::find(seen.begin(), seen.end(), attr);
      if (at == seen.end()) {
        at = seen.insert(seen.end(), attr);
        legend += std::string(1, static_cast<char>('a' + seen.size() - 1)) + " " + test::AttributeText(attr) + "\n";
      }
      map += static_cast<char>('a' + (at - seen.begin()));
    }
    map += "\n";
  }
  return text + legend + map;
}

std::string TopicPages() {
  std::vector<KeyCode> keys;
  std::vector<std::pair<std::string, std::size_t>> shown;  // page name, key index it is shown at
  for (const HelpTopic& topic : HelpTopics()) {
    keys.push_back(topic.key);
    for (std::size_t p = 1; p <= topic.pages.size(); ++p) {
      shown.emplace_back(std::string(topic.title) + "page " + std::to_string(p), keys.size());
      keys.push_back(p < topic.pages.size() ? key::Down : key::Esc);
    }
  }
  keys.push_back(key::Esc);
  ScriptedConsole console(keys);
  App app(console);
  ShowHelpMenu(app);
  std::string out;
  for (const auto& [name, at] : shown) out += "==== " + name + "\n" + Rows(console.ScreenAtKey(at), 1, 25);
  return out;
}

std::string UnitFieldPages() {
  std::string out;
  for (const UnitHelpPage& page : UnitHelpPages()) {
    ScriptedConsole console{key::Esc};
    UiContext ui(console);
    ui.screen.SetLines50();
    ShowUnitHelpPage(ui, page);
    out += "====" + std::string(page.title) + "\n" + Rows(console.ScreenAtKey(0), page.top, page.bottom + 1);
  }
  return out;
}

void ExpectGolden(const std::string& relative_path, const std::string& actual) {
  const std::string path = SCNEDIT_SOURCE_DIR "/" + relative_path;
  if (const char* write = std::getenv("SCNEDIT_WRITE_GOLDEN"); write && std::string(write) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    GTEST_SKIP() << "wrote " << path;
  }
  const std::string expected = test::ReadTextFile(path);
  ASSERT_FALSE(expected.empty()) << path << " is missing";
  EXPECT_EQ(test::LineDifference(expected, actual), "") << relative_path;
}

TEST(HelpPagesGolden, TopicPages) { ExpectGolden("tests/editors/help/topic_pages.golden.txt", TopicPages()); }

TEST(HelpPagesGolden, UnitFieldPages) {
  ExpectGolden("tests/editors/units/unit_help_pages.golden.txt", UnitFieldPages());
}

}  // namespace
}  // namespace scn
