/*
 * Describes the five fixed-size records of a scenario file as data: a record is a plain byte
 * array, and constants say which bytes or bits form a field. Code passes such a constant to the
 * record's Get or Set, which finds the value by offset and width, so neither struct layout nor
 * host byte order plays a part. Each namespace gathers its constants in an array, from which
 * record_tables.h builds the tables for generic reading and writing. An offset or width changed
 * here therefore changes how existing files are read and written.
 */
#pragma once
#include <array>
#include <span>

#include "format/record_field.h"
#include "format/scenario_counts.h"

namespace scn {

using ScenarioHeader = ByteRecord<22>;
using PlayerRecord = ByteRecord<97>;
using HexCell = ByteRecord<6>;
using GeneralMapRecord = ByteRecord<140>;
using UnitRecord = ByteRecord<65>;

// Every field of every record: the one place its offset, width, range, name and meaning are
// written. The forms, the loader's checks, scntool and the format reference all read them here.

namespace header {
inline constexpr RecordField Selection = Byte("selection", 0,
    "0: offered in the game's list of scenarios; 1: not shown there, played only inside a campaign");
// Made with Byte, this field keeps in_form true and the range 0 to 255, unlike the unknown bits of
// the hex cell, which are marked as edited by no form.
inline constexpr RecordField HeaderUnknown1 = Byte("unknown_1", 1,
    "no known meaning; should almost always be 0");
inline constexpr RecordField HeaderUnknown2 = Byte("unknown_2", 2, "no known meaning");
inline constexpr RecordField HeaderUnknown3 = Byte("unknown_3", 3, "no known meaning");
// Takes bytes 4 and 5, low byte first: entry 300 (0x012C) is stored as 2C 01.
inline constexpr RecordField ScenarioNameEntry = Word("scenario_name_entry", 4,
    "entry of the scenario's name in its own name text file, shown when a new turn begins");
inline constexpr RecordField AtmosphericConditions = Byte("atmospheric_conditions", 6,
    "weather tendency: 0 fair, 1 overcast, 2 rain, 3 snow");
inline constexpr RecordField AtmosphericLand = Byte("atmospheric_land", 7,
    "climate zone: 0 Africa, 1 southern Europe, 2 northern Europe, 3 eastern Europe");
// A range looks at one field alone: day 31 and month 2 each lie within theirs. 0 is in range for
// both.
inline constexpr RecordField DateDay = Word("date_day", 8, 0, 31, "day of month of the battle");
inline constexpr RecordField DateMonth = Word("date_month", 10, 0, 12, "month of the battle");
// Holds a distance from 1900: 1944 is stored as 44. The last value that does not wrap is 63635,
// which gives 65535; 63636 gives 0. The range still spans the whole word.
inline constexpr RecordField DateYear = Word("date_year", 12,
    "year of the battle minus 1900; the game adds 1900 in 16 bits, so large values wrap");
inline constexpr RecordField BrilliantTurns = Byte("brilliant_turns", 14,
    "turn limit for a brilliant victory");
inline constexpr RecordField VictoryTurns = Byte("victory_turns", 15, "turn limit for a victory");
inline constexpr RecordField TacticalTurns = Byte("tactical_turns", 16,
    "turn limit for a tactical victory");
inline constexpr RecordField BrilliantHexVictory = Byte("brilliant_hex_victory", 17,
    "victory hexes needed for a brilliant victory (possibly unused by the game)");
inline constexpr RecordField VictoryHexVictory = Byte("victory_hex_victory", 18,
    "victory hexes needed for a victory (possibly unused by the game)");
inline constexpr RecordField TacticalHexVictory = Byte("tactical_hex_victory", 19,
    "victory hexes needed for a tactical victory (possibly unused by the game)");
inline constexpr RecordField TurnsPerDay = Byte("turns_per_day", 20, "turns that make one game day");
inline constexpr RecordField Ground = Byte("ground", 21, "ground condition: 0 dry, 1 frozen");
// The array type is deduced, so each entry has to be a RecordField. Entries stand in offset order,
// and Specs keeps that order in the header table. A constant defined above but left out here would
// still work with Get and Set, yet be absent from the table and whatever walks it.
inline constexpr std::array kFields{
    Selection, HeaderUnknown1, HeaderUnknown2, HeaderUnknown3, ScenarioNameEntry,
    AtmosphericConditions, AtmosphericLand, DateDay, DateMonth, DateYear, BrilliantTurns,
    VictoryTurns, TacticalTurns, BrilliantHexVictory, VictoryHexVictory, TacticalHexVictory,
    TurnsPerDay, Ground};
}  // namespace header

namespace player {
// The range is the whole byte, while built-in names exist for codes 0 to 31, so a value in range
// need not be a code with a name.
inline constexpr RecordField MainCountry = Byte("main_country", 0,
    "country code of the main country, from which the player buys units; 0: takes no part");
inline constexpr RecordField MinorCountry1 = Byte("minor_country_1", 1, "country code of the first minor country");
inline constexpr RecordField MinorCountry2 = Byte("minor_country_2", 2, "country code of the second minor country");
inline constexpr RecordField MinorCountry3 = Byte("minor_country_3", 3, "country code of the third minor country");
inline constexpr RecordField MinorCountry4 = Byte("minor_country_4", 4, "country code of the fourth minor country");
inline constexpr RecordField AttackStance = Byte("attack_stance", 5,
    "mission of the computer player: 0 defensive, 1 aggressive");
inline constexpr RecordField AirTransport = Byte("air_transport", 6, "air transports available");
inline constexpr RecordField ShipTransport = Byte("ship_transport", 7, "ship transports available");
// The announced count adds this word and the next over all four players: 10 and 20 for one, 5 and
// 15 for another and 0 for the rest make 50. The sum can exceed the 400 unit records that are
// read, since one word alone holds up to 65535.
inline constexpr RecordField NewUnits = Word("new_units", 8,
    "units added for this player beyond the current ones; part of the announced unit count");
inline constexpr RecordField CurrentUnits = Word("current_units", 10,
    "the player's main unit count; new_units + current_units of all players announce the unit records");
inline constexpr RecordField AiArrival = Word("ai_arrival", 12,
    "when the computer player starts acting (possibly unused by the game)");
inline constexpr RecordField AiBucket = Word("ai_bucket", 14,
    "choice among computer-player behaviours (possibly unused by the game)");
inline constexpr RecordField Side = Byte("side", 16, "side of the player: 0 Axis, 1 Allied");
// Bytes 17 to 96 as one run, so that the fields cover all 97 bytes of the record. Get and Set with
// this constant would touch byte 17 alone; the run has to be reached through Ptr and its width.
inline constexpr RecordField PlayerReserved = Reserved("reserved", 17, 80,
    "no known meaning; kept as loaded");
inline constexpr std::array kFields{MainCountry,   MinorCountry1, MinorCountry2, MinorCountry3,
                                    MinorCountry4, AttackStance,  AirTransport,  ShipTransport,
                                    NewUnits,      CurrentUnits,  AiArrival,     AiBucket,
                                    Side,          PlayerReserved};
}  // namespace player

namespace hexcell {
// Shares byte 0 with the owning player, who has the three bits above. Country 8 and player 2 give
// (2 << 5) | 8 = 0x48; masking with 0x1F returns the 8, masking with 0xE0 and shifting down by 5
// the 2. Set keeps the other field's bits, so either can change alone. Five bits reach 31, just
// enough for the 32 country codes.
inline constexpr BitField OwnershipCountry{"ownership_country", 0, 0, 5,
    "country code of the hex's owner"};
inline constexpr BitField OwnershipPlayer{"ownership_player", 0, 5, 3, "player that owns the hex"};
inline constexpr BitField SupplyPlayer1{"supply_player_1", 1, 0, 1, "supply hex of player 1"};
inline constexpr BitField SupplyPlayer2{"supply_player_2", 1, 1, 1, "supply hex of player 2"};
inline constexpr BitField SupplyPlayer3{"supply_player_3", 1, 2, 1, "supply hex of player 3"};
inline constexpr BitField SupplyPlayer4{"supply_player_4", 1, 3, 1, "supply hex of player 4"};
// The upper half of the supply byte, mask 0xF0. The supply mark tests the low half only: 0x30
// reads as zone 3 and marks no supply.
inline constexpr BitField Zone{"zone", 1, 4, 4,
    "spotting zone: set when a unit is within spotting range of the hex", false};
inline constexpr BitField VictoryUnknownBit0{"victory_unknown_bit_0", 2, 0, 1, "no known meaning", false};
inline constexpr BitField AxisBrilliant{"axis_brilliant", 2, 1, 1, "Axis victory hex, brilliant condition"};
inline constexpr BitField AxisVictory{"axis_victory", 2, 2, 1, "Axis victory hex, victory condition"};
inline constexpr BitField AxisTactical{"axis_tactical", 2, 3, 1, "Axis victory hex, tactical condition"};
inline constexpr BitField AlliedBrilliant{"allied_brilliant", 2, 4, 1, "Allied victory hex, brilliant condition"};
inline constexpr BitField AlliedVictory{"allied_victory", 2, 5, 1, "Allied victory hex, victory condition"};
inline constexpr BitField AlliedTactical{"allied_tactical", 2, 6, 1, "Allied victory hex, tactical condition"};
// Overrides the six condition bits when the victory mark is decided: 0x02 marks the hex, 0x82 does
// not, although axis_brilliant is set in both. Bit 0 has no such effect, and alone it marks
// nothing.
inline constexpr BitField VictoryUnknownBit7{"victory_unknown_bit_7", 2, 7, 1, "no known meaning", false};
// These bits count for the deployment mark, as do the unknown high ones: a byte of 0x01 marks the
// hex with no player's bit set.
inline constexpr BitField DeploymentUnknownLowBits{"deployment_unknown_low_bits", 3, 0, 2,
    "no known meaning", false};
// Player n has bit n + 1, from 0x04 for player 1 to 0x20 for player 4. Each has a bit of its own,
// so one hex can lie in several players' zones.
inline constexpr BitField DeploymentPlayer1{"deployment_player_1", 3, 2, 1, "deployment zone of player 1"};
inline constexpr BitField DeploymentPlayer2{"deployment_player_2", 3, 3, 1, "deployment zone of player 2"};
inline constexpr BitField DeploymentPlayer3{"deployment_player_3", 3, 4, 1, "deployment zone of player 3"};
inline constexpr BitField DeploymentPlayer4{"deployment_player_4", 3, 5, 1, "deployment zone of player 4"};
inline constexpr BitField DeploymentUnknownHighBits{"deployment_unknown_high_bits", 3, 6, 2,
    "no known meaning", false};
// The cell's only field of whole bytes. As a RecordField it cannot stand in kBitFields, whose
// entries are BitFields; WithNameEntry adds it to the table after them.
inline constexpr RecordField NameEntry = Word("name_entry", 4,
    "name entry the game shows as the hex's name (towns, rivers or any hex)");
// Goes through bytes 0 to 3 in order, from the lowest bit up in each. The widths add up to 32, so
// no bit is left out, and the unknown ones can be read and written by name too.
inline constexpr std::array kBitFields{
    OwnershipCountry,  OwnershipPlayer,    SupplyPlayer1,      SupplyPlayer2,
    SupplyPlayer3,     SupplyPlayer4,      Zone,               VictoryUnknownBit0,
    AxisBrilliant,     AxisVictory,        AxisTactical,       AlliedBrilliant,
    AlliedVictory,     AlliedTactical,     VictoryUnknownBit7, DeploymentUnknownLowBits,
    DeploymentPlayer1, DeploymentPlayer2,  DeploymentPlayer3,  DeploymentPlayer4,
    DeploymentUnknownHighBits};
}  // namespace hexcell

namespace generalmap {
// A shorter name ends at a 0 byte, but one of 20 characters has none, so a reader must also stop
// at the width, as MapFileNameOf does. Text leaves min and max at 0; they say nothing about the
// name.
inline constexpr RecordField MapFileName = Text("map_file_name", 0, 20,
    "name of the scenario's map file (*.MAP), up to the first byte 0");
inline constexpr RecordField IntroTextFileName = Text("intro_text_file_name", 20, 20,
    "name of the scenario's intro text file");
inline constexpr RecordField MadeBy = Byte("made_by", 40,
    "0: made by the game's maker (listed grey, must lie in the game's scenario folder); 1: by a user");
inline constexpr RecordField GeneralMapReserved = Reserved("reserved", 41, 99,
    "no known meaning; kept as loaded");
inline constexpr std::array kFields{MapFileName, IntroTextFileName, MadeBy, GeneralMapReserved};
}  // namespace generalmap

namespace unit {
inline constexpr RecordField Unknown0 = Byte("unknown_0", 0, "no known meaning");
// A whole-byte field, not a BitField: Set replaces all eight bits. To change one flag, read the
// byte first and carry the other bits over.
inline constexpr RecordField NameSelector = Byte("name_selector", 1,
    "bits choosing the unit's name: 4 set: from the scenario's name file, clear: from the equipment "
    "name file; 2 set: no name");
inline constexpr RecordField Unknown2 = Byte("unknown_2", 2, "no known meaning");
inline constexpr RecordField Unknown3 = Byte("unknown_3", 3, "no known meaning");
inline constexpr RecordField Unknown4 = Byte("unknown_4", 4, "no known meaning");
inline constexpr RecordField Unknown5 = Byte("unknown_5", 5, "no known meaning");
inline constexpr RecordField Unknown6 = Byte("unknown_6", 6, "no known meaning");
inline constexpr RecordField Unknown7 = Byte("unknown_7", 7, "no known meaning");
inline constexpr RecordField NameEntry = Word("name_entry", 8,
    "line of the unit's name in the name file that name_selector chooses");
// A place on the map counted from 0; its range is the map's, which no form edits.
constexpr RecordField MapPosition(std::string_view name, std::uint16_t offset, int cells,
                                  std::string_view meaning) {
  // The last place is one less than the number of cells: 45 columns give 0..44, 40 rows 0..39.
  // With no cells, -1 would become a huge maximum, so cells must be at least 1.
  RecordField f = Word(name, offset, 0, static_cast<unsigned>(cells - 1), meaning);
  // Word leaves in_form true, so it is cleared here. FormlessWord would not do, as its range is
  // the whole word and the map's limits would be lost.
  f.in_form = false;
  return f;
}
// With the row it finds the unit's cell, since the map block lies row after row: column 3, row 2
// is cell 2 * 45 + 3 = 93.
inline constexpr RecordField HexPositionX = MapPosition("hex_position_x", 10, kMapColumns,
    "column of the unit's hex counted from 0");
inline constexpr RecordField HexPositionY = MapPosition("hex_position_y", 12, kMapRows,
    "row of the unit's hex counted from 0");
inline constexpr RecordField UnitNumber = Word("unit_number", 14,
    "running number of the unit in the file; not meant to be changed");
inline constexpr RecordField PlayerUnitCount = Word("player_unit_count", 16,
    "running number of the unit among its player's units; not meant to be changed");
inline constexpr RecordField UnitCode = Word("unit_code", 18, "equipment code: the unit's type");
inline constexpr RecordField TransportType = Word("transport_type", 20, "unit code of the unit's transporter");
inline constexpr RecordField UnitAppearance = Word("unit_appearance", 22,
    "unit code whose look and behaviour the unit takes; 0: its own");
inline constexpr RecordField Unknown24 = Word("unknown_24", 24, "no known meaning");
inline constexpr RecordField ExperienceLevel = Word("experience_level", 26,
    "experience points as the game shows them");
inline constexpr RecordField UnitMountCode = Word("unit_mount_code", 28, "look of the unit when mounted");
inline constexpr RecordField LeaderIndex = Byte("leader_index", 30, 0, 65, "above 0: the unit is a leader");
inline constexpr RecordField LeadersUnknown = Byte("leaders_unknown", 31,
    "no known meaning; information only");
inline constexpr RecordField ExperienceBar = Byte("experience_bar", 32,
    "experience in bars; the game shows at most 5");
inline constexpr RecordField UnitDeployed = Byte("unit_deployed", 33, 0, 2, "1: not deployed, 2: deployed");
// Counted from 0, while PlayerLabel counts from 1: a stored 2 is player 3, so add 1 before asking
// for a label.
inline constexpr RecordField Player = Byte("player", 34, 0, 6, "owning player: 0 for player 1 up to 3 for player 4");
// Stored apart from the side in the owner's player record; setting one leaves the other as it was.
inline constexpr RecordField Side = Byte("side", 35, "0 Axis, 1 Allies");
// A word here but five bits in the hex cell; the range 0..31 matches what those bits hold.
inline constexpr RecordField Country = Word("country", 36, 0, 31, "country code");
// InFormRange lets 0 through although the range starts at 1, because an empty form field means 0.
// So 0 and 15 are accepted, 16 is not.
inline constexpr RecordField TotalStrength = Byte("total_strength", 38, 1, 15,
    "strength the unit can be brought up to; information only");
inline constexpr RecordField Movement = Byte("movement", 39, "movement per turn; information only");
inline constexpr RecordField TransporterFuel = Byte("transporter_fuel", 40,
    "fuel of the unit's transporter; information only");
inline constexpr RecordField DoubleAmmo = Byte("double_ammo", 41, "double ammunition load; information only");
inline constexpr RecordField Entrenchment = Byte("entrenchment", 42, "how deeply the unit is dug in");
// This word and the next two start at odd offsets. Get and Set go byte by byte, so alignment does
// not matter; a pointer cast to a 16-bit type would not be portable here.
inline constexpr RecordField Unknown43 = Word("unknown_43", 43, "no known meaning");
inline constexpr RecordField Unknown45 = Word("unknown_45", 45, "no known meaning");
inline constexpr RecordField Unknown47 = Word("unknown_47", 47, "no known meaning");
inline constexpr RecordField Unknown49 = Byte("unknown_49", 49, "no known meaning");
// Sixteen steps to a full turn, four to a quarter: 2 points halfway between 6 and 3 o'clock, 10
// halfway between 12 and 9.
inline constexpr RecordField UnitDirection = Word("unit_direction", 50, 0, 15,
    "facing, counter-clockwise: 0 towards 6 o'clock, 4 towards 3, 8 towards 12, 12 towards 9");
inline constexpr RecordField Reinforcement = Byte("reinforcement", 52,
    "turn on which the unit arrives; 0: on the map at the start");
inline constexpr RecordField CurrentStrength = Byte("current_strength", 53, 1, 15, "present strength");
// One byte, as are the other counters of destroyed units, so each ends at 255. Set keeps the low
// eight bits and does not clamp: 300 would be stored as 44.
inline constexpr RecordField AdDestroyed = Byte("ad_destroyed", 54, "units of the class AD it has destroyed");
inline constexpr RecordField AtDestroyed = Byte("at_destroyed", 55, "units of the class AT it has destroyed");
inline constexpr RecordField AtyDestroyed = Byte("aty_destroyed", 56, "units of the class ATY it has destroyed");
inline constexpr RecordField InfDestroyed = Byte("inf_destroyed", 57, "units of the class INF it has destroyed");
inline constexpr RecordField RcnDestroyed = Byte("rcn_destroyed", 58, "units of the class RCN it has destroyed");
inline constexpr RecordField TkDestroyed = Byte("tk_destroyed", 59, "units of the class TK it has destroyed");
inline constexpr RecordField FtrDestroyed = Byte("ftr_destroyed", 60, "units of the class FTR it has destroyed");
inline constexpr RecordField TbAtpDestroyed = Byte("tb_atp_destroyed", 61,
    "units of the classes TB and ATP it has destroyed");
inline constexpr RecordField Unknown62 = Byte("unknown_62", 62, "no known meaning");
inline constexpr RecordField Unknown63 = Byte("unknown_63", 63, "no known meaning");
inline constexpr RecordField Unknown64 = Byte("unknown_64", 64, "no known meaning");
// The fields join without a gap from byte 0 to 64, those of unknown meaning included, so walking
// the table reaches all 65 bytes of a unit.
inline constexpr std::array kFields{
    Unknown0,       NameSelector,    Unknown2,        Unknown3,      Unknown4,
    Unknown5,       Unknown6,        Unknown7,        NameEntry,     HexPositionX,
    HexPositionY,   UnitNumber,      PlayerUnitCount, UnitCode,      TransportType,
    UnitAppearance, Unknown24,       ExperienceLevel, UnitMountCode, LeaderIndex,
    LeadersUnknown, ExperienceBar,   UnitDeployed,    Player,        Side,
    Country,        TotalStrength,   Movement,        TransporterFuel, DoubleAmmo,
    Entrenchment,   Unknown43,       Unknown45,       Unknown47,     Unknown49,
    UnitDirection,  Reinforcement,   CurrentStrength, AdDestroyed,   AtDestroyed,
    AtyDestroyed,   InfDestroyed,    RcnDestroyed,    TkDestroyed,   FtrDestroyed,
    TbAtpDestroyed, Unknown62,       Unknown63,       Unknown64};
}  // namespace unit

}  // namespace scn
