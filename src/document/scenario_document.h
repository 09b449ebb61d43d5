#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/edit_history.h"
#include "format/records.h"

namespace scn {

inline constexpr int kPlayerCount = 4;
inline constexpr int kMapColumns = 45;
inline constexpr int kMapRows = 40;
inline constexpr int kMaxUnits = 400;

// 40 rows of 45 cells, row after row; columns and rows counted from 1.
struct HexMap {
  static constexpr std::size_t kSize = 6u * kMapColumns * kMapRows;
  std::array<HexCell, kMapColumns * kMapRows> cells{};

  HexCell& At(int x, int y) { return cells[static_cast<std::size_t>((y - 1) * kMapColumns + (x - 1))]; }
  const HexCell& At(int x, int y) const {
    return cells[static_cast<std::size_t>((y - 1) * kMapColumns + (x - 1))];
  }
  friend bool operator==(const HexMap&, const HexMap&) = default;
};

// The one scenario of a run. Players and units are indexed from 1, as everywhere in the program.
struct ScenarioDocument {
  ScenarioHeader header{};
  std::array<PlayerRecord, kPlayerCount> players{};
  HexMap map{};
  GeneralMapRecord general_map{};
  std::array<UnitRecord, kMaxUnits> units{};
  std::int16_t unit_count = 0;
  std::int16_t load_status = 1;  // 0: a scenario is loaded
  std::string file_name;         // full path of the work file, however long
  // The five blocks as the work file held them when last loaded or saved.
  std::vector<std::uint8_t> saved_blocks;
  EditHistory history;           // undo and redo; a load starts it anew

  bool Loaded() const { return load_status == 0; }
  // A loaded scenario whose blocks differ from those last loaded or saved; a value changed and
  // changed back is no change.
  bool HasUnsavedChanges() const;
  // The blocks as they now stand are those of the work file (after a load or a save).
  void MarkSaved();
  PlayerRecord& Player(int p) { return players[static_cast<std::size_t>(p - 1)]; }
  const PlayerRecord& Player(int p) const { return players[static_cast<std::size_t>(p - 1)]; }
  UnitRecord& Unit(int u) { return units[static_cast<std::size_t>(u - 1)]; }
  const UnitRecord& Unit(int u) const { return units[static_cast<std::size_t>(u - 1)]; }
};

// The 32 built-in country names by country code.
std::string_view CountryName(int code);
inline constexpr int kCountryCount = 32;
// "Player 2 (Russia)": player `p` (counted from 1) and that player's main country.
std::string PlayerLabel(const std::array<PlayerRecord, kPlayerCount>& players, int p);

}  // namespace scn
