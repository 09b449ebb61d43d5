/*
 * Shows the country codes with their names in a window over the player form. CountryListHook
 * decides whether a key opens it, and ShowCountriesList saves the screen, waits for Esc and puts
 * the screen back.
 */
#include "editors/players/countries_list.h"

#include <string>

#include "document/scenario_document.h"
#include "format/pc_colors.h"
#include "screen/window.h"

namespace scn {

namespace {
constexpr int kListSlot = 4;
constexpr int kLastCountryField = 5;
constexpr int kRowsPerColumn = 16;

std::string CodeAndName(int code) { return std::to_string(code) + "=" + std::string(CountryName(code)); }
}  // namespace

void ShowCountriesList(UiContext& ui) {
  ui.screen.SaveScreen(kListSlot);
  ShadowedWindow(ui.screen, 28, 4, 72, 21, kWhite, kBlue, 2, kShadowDownRight);
  ui.screen.WriteAt(45, 4, kWhite, kBlue, " Countrys ");
  ui.screen.WriteAt(45, 21, kWhite, kBlue, " ESC : Exit ");
  for (int i = 1; i <= kRowsPerColumn; ++i) {
    // Two columns of 16: i = 1 puts codes 0 and 16 on row 5, i = 16 puts codes 15 and 31 on row
    // 20.
    ui.screen.WriteAt(30, i + 4, kYellow, kBlue, CodeAndName(i - 1));
    ui.screen.WriteAt(48, i + 4, kYellow, kBlue, CodeAndName(i + kRowsPerColumn - 1));
  }
  while (ui.GetKey() != key::Esc) {
  }
  ui.screen.RestoreScreen(kListSlot);
}

void CountryListHook(UiContext& ui, KeyCode& key, int& field_id, int& /*refresh*/) {
  if (key != key::F1 || field_id < 1 || field_id > kLastCountryField) return;
  ShowCountriesList(ui);
  // Cleared so that the form does not act on the F1 that the list has already answered.
  key = key::None;
}

}  // namespace scn
