#pragma once
#include "screen/console.h"

namespace scn {

// The player form's key hook: F1 in one of the five country fields shows the countries list
// and is consumed; every other key passes unchanged.
void CountryListHook(UiContext& ui, KeyCode& key, int& field_id, int& refresh);

// The reference window of the 32 country codes and their names; Esc closes it.
void ShowCountriesList(UiContext& ui);

}  // namespace scn
