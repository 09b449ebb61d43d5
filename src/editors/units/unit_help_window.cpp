/*
 * Shows a help page as a window over the current screen and removes it again. Opening saves the
 * screen before drawing, the page text goes on top, and closing waits for Esc and restores what
 * was saved. The two calls must come in pairs, with nothing else saving to the same slot in
 * between.
 */
#include <stdexcept>
#include <string>

#include "document/scenario_document.h"
#include "format/pc_colors.h"
#include "screen/message_box.h"
#include "editors/units/unit_help_pages.h"

namespace scn {

namespace {
constexpr int kHelpSlot = 2;
constexpr int kLeft = 15, kRight = 65, kTextColumn = 17;
constexpr int kFirstCountryRow = 9;

// " 7 France", "23 United Kingdom": the codes end in column 18, the names start in column 20.
std::string CountryLine(int code) {
  // A one-digit code gets a leading blank, so 7 and 23 both take two columns.
  return (code < 10 ? " " : "") + std::to_string(code) + " " + std::string(CountryName(code));
}

// Starts at a fixed row whatever the page's text length, so that text must end above row 9.
void WriteCountryList(TextScreen& screen) {
  for (int code = 0; code < kCountryCount; ++code)
    screen.WriteAt(kTextColumn, kFirstCountryRow + code, kWhite, kBlue, CountryLine(code));
}
}  // namespace

void OpenUnitHelpWindow(UiContext& ui, int top, int bottom, std::string_view title) {
  ui.screen.SaveScreen(kHelpSlot);
  DrawMessageBox(ui.screen, {kLeft, top, kRight, bottom, kWhite, kBlue,
                             {{top, kWhite, kBlue, std::string(title)},
                              {bottom, kWhite, kBlue, " ESC:Return "}}});
}

void CloseUnitHelpWindow(UiContext& ui) {
  while (ui.GetKey() != key::Esc) {
  }
  ui.screen.RestoreScreen(kHelpSlot);
}

void ShowUnitHelpPage(UiContext& ui, const UnitHelpPage& page) {
  OpenUnitHelpWindow(ui, page.top, page.bottom, page.title);
  int row = page.top + 1;
  for (const UnitHelpLine& line : page.lines) {
    // A blank line writes nothing but still uses up its row, because the row advances outside the
    // test.
    if (*line.text != '\0') ui.screen.WriteAt(kTextColumn, row, line.foreground, kBlue, line.text);
    ++row;
  }
  if (page.lists_countries) WriteCountryList(ui.screen);
  CloseUnitHelpWindow(ui);
}

// Compares whole titles, with case and outer blanks counting.
const UnitHelpPage& FindUnitHelpPage(std::string_view title) {
  for (const UnitHelpPage& page : UnitHelpPages())
    if (page.title == title) return page;
  throw std::logic_error("no unit help page titled '" + std::string(title) + "'");
}

}  // namespace scn
