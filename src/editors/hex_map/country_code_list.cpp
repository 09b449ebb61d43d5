/*
 * Draws a modal window with one row per country code and waits for Esc, then restores the screen
 * beneath.
 */
#include "editors/hex_map/country_code_list.h"

#include <algorithm>
#include <string>

#include "format/pc_colors.h"
#include "screen/window.h"

namespace scn {

namespace {
constexpr int kListSlot = 5;

std::string CodeLine(int code) {
  const std::string number = std::to_string(code);
  // Right-aligns to two places, so 5 becomes " 5"; the min keeps the unsigned subtraction from
  // wrapping for longer numbers.
  return std::string(2 - std::min<std::size_t>(2, number.size()), ' ') + number + " " +
         std::string(CountryName(code));
}
}  // namespace

void ShowCountryCodeList(App& app) {
  app.screen.SaveScreen(kListSlot);
  ShadowedWindow(app.screen, 40, 7, 62, 42, kWhite, kBlue);
  app.screen.WriteAt(45, 42, kWhite, kBlue, " ESC : Exit ");
  // Code 0 lands on row 9; a code 33 would hit the bottom border at row 42.
  for (int code = 0; code < kCountryCount; ++code) app.screen.WriteAt(42, code + 9, kWhite, kBlue, CodeLine(code));
  while (app.GetKey() != key::Esc) {
  }
  app.screen.RestoreScreen(kListSlot);
}

}  // namespace scn
