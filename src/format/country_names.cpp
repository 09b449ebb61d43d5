/*
 * Turns country codes into names and builds player labels from them, taking the country from the
 * player's record.
 */
#include "format/country_names.h"

#include <array>

namespace scn {

namespace {
// The position is the code, so the order must stay and all 32 places be filled: code 40 is masked
// to 8, "Germany".
constexpr std::array<std::string_view, kCountryCount> kCountryNames{
    "Non",     "Austria",     "Belgium",  "Bulgaria", "Czechoslovakia", "Denmark",
    "Finland", "France",      "Germany",  "Greece",   "USA",            "Hungary",
    "Turkey",  "Italy",       "Netherlands", "Norway", "Poland",        "Portugal",
    "Romania", "Spain",       "Russia",   "Sweden",   "Switzerland",    "United Kingdom",
    "Yugoslavia", "Nationalist", "Republican", "Unused", "Unused",      "Unused",
    "Unused",  "Unused"};
}  // namespace

// Codes above 31 name the country of the code modulo 32, as the game's list repeats.
std::string_view CountryName(int code) { return kCountryNames[static_cast<std::size_t>(code & 31)]; }

std::string PlayerLabel(const PlayerRecords& players, int p) {
  // Players are numbered from 1, records from 0; p must be at least 1.
  const unsigned country = players[static_cast<std::size_t>(p - 1)].Get(player::MainCountry);
  return "Player " + std::to_string(p) + " (" + std::string(CountryName(static_cast<int>(country))) + ")";
}

}  // namespace scn
