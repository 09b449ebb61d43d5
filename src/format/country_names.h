#pragma once
#include <array>
#include <string>
#include <string_view>

#include "format/scenario_file.h"

namespace scn {

// The 32 built-in country names by country code.
std::string_view CountryName(int code);
inline constexpr int kCountryCount = 32;
// "Player 2 (Russia)": player `p` (counted from 1) and that player's main country.
std::string PlayerLabel(const PlayerRecords& players, int p);

}  // namespace scn
