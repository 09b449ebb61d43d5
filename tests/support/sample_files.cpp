/*
 * Builds scenario and map files in memory: a fixed demo, and files of seeded random bytes. Both
 * halves of the demo take their terrain from TerrainAt, so the tiles in the map agree with the
 * owners and names in the scenario. DemoScenario fills records from the city and player tables and
 * has ScenarioBlocks turn them into bytes, while DemoMap writes its tiles directly. The random
 * files and the setters work on finished bytes, at offsets taken from the format's constants.
 */
#include "support/sample_files.h"

#include <cstdlib>
#include <random>
#include <utility>
#include <string_view>

#include "format/scenario_file.h"

namespace scn::sample {

namespace {

constexpr int kEveryCodeFirstRow = 35;  // rows 35 to 40 run through the codes 0, 1, ... 255, 0 ...

struct City {
  int x, y;
  std::uint8_t terrain;  // 1 city, 12 port, 2 airfield
  std::uint16_t name_entry;
};
// The 5 by 3 block around each city lies inside one region of OwnerOf. The one at (20, 15) reaches
// column 22, player 1's last; a column further east, part of its land would go to player 2.
constexpr City kCities[] = {{12, 8, 1, 101},  {20, 15, 1, 102}, {8, 22, 12, 103}, {30, 6, 1, 104},
                            {38, 12, 1, 105}, {33, 25, 2, 106}, {25, 30, 1, 107}, {16, 28, 2, 108},
                            {42, 20, 12, 109}};

// The first match wins, so the order settles overlaps: the river ends at the coast because the sea
// columns are tested before it. River and tributary meet at column 24, row 10, where x + y is 34
// and x - y is 14.
std::uint8_t LandscapeAt(int x, int y) {
  if (x <= 3) return 10;                                      // open sea
  if (x <= 5) return y % 7 == 0 ? 15 : 9;                     // coastal water
  if (x + y == 34 && y > 4) return 8;                         // a river running south-west
  if (x - y == 14 && x < 34 && y > 2) return 8;               // and its tributary
  if (x >= 34 && y <= 9) return (x + y) % 3 == 0 ? 6 : 5;     // hills and mountains
  if (x >= 26 && x <= 29 && y >= 17 && y <= 21) return 13;    // a lake
  if (x >= 14 && x <= 17 && y >= 32) return 7;                // a swamp
  if ((x * 7 + y * 3) % 13 == 0) return 4;                    // woods
  if ((x * 5 + y) % 17 == 0) return 14;
  if ((x + y * 5) % 19 == 0) return 16;
  if ((x * 3 + y * 2) % 23 == 0) return 3;                    // rough ground
  if (x == 24 && y % 4 == 1) return 11;                       // a fortified line
  return 0;
}

std::uint8_t TerrainAt(int x, int y) {
  // Row 35 starts at 0 and row 36 at 45; the cast wraps 256 to 0, at column 32 of row 40. A city
  // placed in these rows would not show, as this test comes first.
  if (y >= kEveryCodeFirstRow) return static_cast<std::uint8_t>((y - kEveryCodeFirstRow) * kMapColumns + x - 1);
  for (const City& c : kCities)
    if (c.x == x && c.y == y) return c.terrain;
  return LandscapeAt(x, y);
}

bool IsWater(int x, int y) {
  const std::uint8_t t = TerrainAt(x, y);
  return y < kEveryCodeFirstRow && (t == 9 || t == 10 || t == 13 || t == 15);
}

// The unit counts of the four players must add up to kDemoUnitCount: 12 + 11 + 8 + 5 = 36.
struct DemoPlayer {
  std::uint8_t main, minors[4], stance, air, ship, side;
  std::uint16_t new_units, current_units;
  int home_column;  // where its units stand
  std::uint16_t facing;
};
constexpr DemoPlayer kPlayers[kPlayerCount] = {
    {8, {13, 18, 11, 6}, 1, 4, 2, 0, 2, 10, 9, 4},    // Germany and its minors, Axis
    {20, {0, 0, 0, 0}, 0, 2, 0, 1, 1, 10, 36, 12},    // Russia, Allied
    {23, {10, 7, 17, 0}, 0, 6, 8, 1, 0, 8, 40, 12},   // United Kingdom with USA and France
    {13, {3, 0, 0, 0}, 1, 1, 3, 0, 1, 4, 14, 4},      // Italy with Bulgaria, Axis
};

// Gives the player's number from 1, so callers subtract 1 to index kPlayers.
int OwnerOf(int x, int y) {
  if (x <= 22) return y >= 24 ? 4 : 1;
  return y <= 10 ? 3 : 2;
}

void FillHeader(ScenarioHeader& h) {
  using namespace header;
  const std::pair<RecordField, unsigned> values[] = {
      {ScenarioNameEntry, 12}, {AtmosphericConditions, 1}, {AtmosphericLand, 3}, {DateDay, 22},
      {DateMonth, 6},          {DateYear, 41},             {BrilliantTurns, 18}, {VictoryTurns, 24},
      {TacticalTurns, 30},     {BrilliantHexVictory, 6},   {VictoryHexVictory, 4},
      {TacticalHexVictory, 2}, {TurnsPerDay, 2},           {HeaderUnknown2, 7}};
  for (const auto& [field, value] : values) h.Set(field, value);
}

void FillPlayer(PlayerRecord& r, const DemoPlayer& p, int number) {
  using namespace player;
  r.Set(MainCountry, p.main);
  const RecordField minors[] = {MinorCountry1, MinorCountry2, MinorCountry3, MinorCountry4};
  for (int i = 0; i < 4; ++i) r.Set(minors[i], p.minors[i]);
  r.Set(AttackStance, p.stance);
  r.Set(AirTransport, p.air);
  r.Set(ShipTransport, p.ship);
  r.Set(NewUnits, p.new_units);
  r.Set(CurrentUnits, p.current_units);
  r.Set(AiArrival, static_cast<unsigned>(number));
  r.Set(AiBucket, static_cast<unsigned>(10 * number));
  r.Set(Side, p.side);
  for (std::size_t i = PlayerReserved.offset; i < PlayerRecord::kSize; ++i)  // bytes no editor shows
    r.bytes[i] = static_cast<std::uint8_t>(i * 3 + static_cast<std::size_t>(number));
}

// The land around a city is owned: the rest of the map is no one's.
bool NearCity(int x, int y) {
  for (const City& c : kCities)
    if (std::abs(c.x - x) <= 2 && std::abs(c.y - y) <= 1) return true;
  return false;
}

void FillCell(HexCell& cell, int x, int y) {
  using namespace hexcell;
  if (IsWater(x, y) || y >= kEveryCodeFirstRow) return;
  const int owner = OwnerOf(x, y);
  const DemoPlayer& p = kPlayers[owner - 1];
  if (NearCity(x, y)) {
    cell.Set(OwnershipCountry, p.main);
    cell.Set(OwnershipPlayer, static_cast<unsigned>(owner));
  }
  const BitField deployment[] = {DeploymentPlayer1, DeploymentPlayer2, DeploymentPlayer3,
                                 DeploymentPlayer4};
  // The player here is the region's owner, so a home column marks only hexes in its own region:
  // player 4's columns 13 to 15 get rows 24 to 30, player 1's columns 8 to 10 get rows 4 to 22.
  if (std::abs(x - p.home_column) <= 1 && y % 2 == 0 && y >= 4 && y <= 30)
    cell.Set(deployment[owner - 1], 1);
  if (TerrainAt(x, y) == 8) cell.Set(hexcell::NameEntry, 200);  // the river's name
}

void MarkCities(HexMap& map) {
  using namespace hexcell;
  const BitField supply[] = {SupplyPlayer1, SupplyPlayer2, SupplyPlayer3, SupplyPlayer4};
  for (const City& c : kCities) {
    HexCell& cell = map.At(c.x, c.y);
    const int owner = OwnerOf(c.x, c.y);
    cell.Set(supply[owner - 1], 1);
    // The city at (12, 8) is held by player 1, whose side is 0, so it becomes AlliedVictory and,
    // with terrain 1, AlliedBrilliant too.
    const bool axis_holds = kPlayers[owner - 1].side == 0;
    cell.Set(axis_holds ? AlliedVictory : AxisVictory, 1);  // what the other side must take
    if (c.terrain == 1) cell.Set(axis_holds ? AlliedBrilliant : AxisBrilliant, 1);
    if (c.terrain == 12) cell.Set(AxisTactical, 1), cell.Set(AlliedTactical, 1);
    cell.Set(hexcell::NameEntry, c.name_entry);
  }
}

void FillGeneralMap(GeneralMapRecord& g) {
  const std::string_view map = kDemoMapName, intro = "DEMO.TXT";
  // No closing NUL is copied: the names rely on the record's bytes being zero beforehand.
  std::copy(map.begin(), map.end(), g.Ptr(generalmap::MapFileName));
  std::copy(intro.begin(), intro.end(), g.Ptr(generalmap::IntroTextFileName));
  g.Set(generalmap::MadeBy, 1);
  for (std::size_t i = generalmap::GeneralMapReserved.offset; i < GeneralMapRecord::kSize; i += 7)
    g.bytes[i] = static_cast<std::uint8_t>(i);
}

void FillUnit(UnitRecord& r, int number, int owner, int index_in_player, bool is_new) {
  using namespace unit;
  const DemoPlayer& p = kPlayers[owner - 1];
  const int x = p.home_column + (index_in_player % 3) - 1;  // counted from 1 here
  // Up to 14 units of a player get a row each, and the players' columns do not overlap, so no two
  // units share a hex. Player 4's index 4 stands at column 14, row 13, stored as 13 and 12.
  const int y = 4 + 2 * (index_in_player % 14) + (owner == 4 ? 1 : 0);
  const std::pair<RecordField, unsigned> values[] = {
      {NameSelector, index_in_player % 3 == 0 ? 100u : 96u},
      {NameEntry, static_cast<unsigned>(300 + number)},
      {HexPositionX, static_cast<unsigned>(x - 1)},
      {HexPositionY, static_cast<unsigned>(y - 1)},
      {UnitNumber, static_cast<unsigned>(number)},
      {PlayerUnitCount, static_cast<unsigned>(index_in_player + 1)},
      {UnitCode, static_cast<unsigned>(40 + 13 * owner + 7 * (index_in_player % 5))},
      {TransportType, index_in_player % 4 == 0 ? 12u : 0u},
      {ExperienceLevel, static_cast<unsigned>(50 * (index_in_player % 6))},
      {LeaderIndex, index_in_player == 0 ? static_cast<unsigned>(owner) : 0u},
      {ExperienceBar, static_cast<unsigned>(index_in_player % 6)},
      {UnitDeployed, is_new ? 1u : 2u},
      {Player, static_cast<unsigned>(owner - 1)},
      {Side, p.side},
      {Country, index_in_player % 4 == 3 && p.minors[0] != 0 ? p.minors[0] : p.main},
      {TotalStrength, 10},
      {Movement, static_cast<unsigned>(3 + index_in_player % 5)},
      {TransporterFuel, 40},
      {Entrenchment, static_cast<unsigned>(index_in_player % 3)},
      {UnitDirection, p.facing},
      {Reinforcement, is_new ? 3u : 0u},
      {CurrentStrength, static_cast<unsigned>(10 - index_in_player % 4)},
      {InfDestroyed, static_cast<unsigned>(index_in_player % 3)},
      {Unknown62, static_cast<unsigned>(number)},
      {Unknown24, 0xBEEF},
  };
  // Country is the first minor for indexes 3, 7 and 11 of player 1; player 2 has no minor, so its
  // units all get the main country.
  for (const auto& [field, value] : values) r.Set(field, value);
}

}  // namespace

std::vector<std::uint8_t> DemoScenario() {
  ScenarioRecords doc;
  FillHeader(doc.header);
  for (int p = 1; p <= kPlayerCount; ++p) FillPlayer(doc.Player(p), kPlayers[p - 1], p);
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x) FillCell(doc.map.At(x, y), x, y);
  MarkCities(doc.map);
  FillGeneralMap(doc.general_map);
  int number = 0;
  // Records run on from player to player: 1 to 12, 13 to 23, 24 to 31, 32 to 36. New units follow
  // the current ones, so player 1's indexes 10 and 11 are new.
  for (int p = 1; p <= kPlayerCount; ++p) {
    const int count = kPlayers[p - 1].current_units + kPlayers[p - 1].new_units;
    for (int i = 0; i < count; ++i, ++number)
      FillUnit(doc.Unit(number + 1), number + 1, p, i, i >= kPlayers[p - 1].current_units);
  }
  doc.unit_count = static_cast<std::int16_t>(number);
  return ScenarioBlocks(doc);
}

// Tile (x, y) starts at byte 10 + 7 * ((y - 1) * 45 + x - 1). Its x * y byte keeps the low 8 bits,
// so 45 * 40 = 1,800 is stored as 8.
std::vector<std::uint8_t> DemoMap() {
  std::vector<std::uint8_t> out = {'M', 'P', kMapColumns, 0, kMapRows, 0, 1, 0, 0, 0};
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x)
      out.insert(out.end(), {TerrainAt(x, y), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                             0, 0, static_cast<std::uint8_t>(x * y), 0xFF});
  return out;
}

std::vector<std::uint8_t> RandomScenario(std::uint32_t seed, int announced, std::size_t records,
                                         std::size_t trailing) {
  // The standard fixes this generator's output, so a seed gives the same bytes on every platform.
  std::mt19937 random(seed);
  std::vector<std::uint8_t> out(scnfile::kFixedSize + scnfile::kUnitSize * records + trailing);
  for (std::uint8_t& b : out) b = static_cast<std::uint8_t>(random() >> 24);
  // Must follow the random fill, which would overwrite the count words.
  AnnounceUnits(out, announced);
  return out;
}

void SetUnitWords(std::vector<std::uint8_t>& file, const std::array<std::uint16_t, 8>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Word i belongs to player i / 2 + 1, so word 5 is player 3's CurrentUnits. The low byte goes
    // first, and at() throws if the file is too short.
    const std::size_t at = scnfile::kPlayersOffset + PlayerRecord::kSize * (i / 2) +
                           (i % 2 == 0 ? player::NewUnits.offset : player::CurrentUnits.offset);
    file.at(at) = static_cast<std::uint8_t>(words[i] & 0xFF);
    file.at(at + 1) = static_cast<std::uint8_t>(words[i] >> 8);
  }
}

void SetUnitField(std::vector<std::uint8_t>& file, int index, const RecordField& field, unsigned value) {
  const std::size_t at = scnfile::UnitOffset(index + 1) + field.offset;
  file.at(at) = static_cast<std::uint8_t>(value & 0xFF);
  // Any other width stores the low byte alone: 300 would become 44.
  if (field.width == 2) file.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void AnnounceUnits(std::vector<std::uint8_t>& file, int total) {
  std::array<std::uint16_t, 8> words{};
  // The first words take the remainder, one each: 401 gives 51 and then seven times 50.
  for (int i = 0; i < 8; ++i) words[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(total / 8 + (i < total % 8 ? 1 : 0));
  SetUnitWords(file, words);
}

}  // namespace scn::sample
