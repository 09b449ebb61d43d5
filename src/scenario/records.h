/*
 * Lays out five kinds of fixed-size binary record as named byte and bit ranges, so no C++ struct
 * has to mirror the bytes. A RecordField gives a name, a starting byte and a length in bytes; a
 * BitField gives a name, a byte, a first bit and a width in bits. In each namespace the ranges
 * follow one another without gap or overlap and end exactly at the ByteRecord size, so a changed
 * width or offset must be balanced by its neighbours. The arrays list the fields in offset order,
 * so a record can be walked from front to back.
 */
#pragma once
#include <array>
#include <span>

#include "scenario/record_field.h"

namespace scn {

using ScenarioHeader = ByteRecord<22>;
using PlayerRecord = ByteRecord<97>;
using HexCell = ByteRecord<6>;
using GeneralMapRecord = ByteRecord<140>;
using UnitRecord = ByteRecord<65>;

namespace header {
// Each offset is the previous offset plus the previous length: DateDay at 8 takes 2 bytes, so
// DateMonth starts at 10.
inline constexpr RecordField Selection{"Selection", 0, 1};
// The digit in the three HeaderUnknown names is the byte's offset in the record, so the name must
// change if the field moves.
inline constexpr RecordField HeaderUnknown1{"HeaderUnknown1", 1, 1};
inline constexpr RecordField HeaderUnknown2{"HeaderUnknown2", 2, 1};
inline constexpr RecordField HeaderUnknown3{"HeaderUnknown3", 3, 1};
inline constexpr RecordField ScenarioNameEntry{"ScenarioNameEntry", 4, 2};
inline constexpr RecordField AtmosphericConditions{"AtmosphericConditions", 6, 1};
inline constexpr RecordField AtmosphericLand{"AtmosphericLand", 7, 1};
inline constexpr RecordField DateDay{"DateDay", 8, 2};
inline constexpr RecordField DateMonth{"DateMonth", 10, 2};
inline constexpr RecordField DateYear{"DateYear", 12, 2};
inline constexpr RecordField BrilliantTurns{"BrilliantTurns", 14, 1};
inline constexpr RecordField VictoryTurns{"VictoryTurns", 15, 1};
inline constexpr RecordField TacticalTurns{"TacticalTurns", 16, 1};
inline constexpr RecordField BrilliantHexVictory{"BrilliantHexVictory", 17, 1};
inline constexpr RecordField VictoryHexVictory{"VictoryHexVictory", 18, 1};
inline constexpr RecordField TacticalHexVictory{"TacticalHexVictory", 19, 1};
inline constexpr RecordField TurnsPerDay{"TurnsPerDay", 20, 1};
// Byte 21 is the last one: 21 + 1 = 22, the size of ScenarioHeader. A field added behind it needs
// a larger ByteRecord too.
inline constexpr RecordField Ground{"Ground", 21, 1};
// The element count is deduced from the list. A field declared above but left out here still
// compiles, yet a loop over kFields skips it, so both places must be edited together.
inline constexpr std::array kFields{
    Selection, HeaderUnknown1, HeaderUnknown2, HeaderUnknown3, ScenarioNameEntry,
    AtmosphericConditions, AtmosphericLand, DateDay, DateMonth, DateYear, BrilliantTurns,
    VictoryTurns, TacticalTurns, BrilliantHexVictory, VictoryHexVictory, TacticalHexVictory,
    TurnsPerDay, Ground};
}  // namespace header

namespace player {
inline constexpr RecordField MainCountry{"MainCountry", 0, 1};
inline constexpr RecordField MinorCountry1{"MinorCountry1", 1, 1};
inline constexpr RecordField MinorCountry2{"MinorCountry2", 2, 1};
inline constexpr RecordField MinorCountry3{"MinorCountry3", 3, 1};
inline constexpr RecordField MinorCountry4{"MinorCountry4", 4, 1};
inline constexpr RecordField AttackStance{"AttackStance", 5, 1};
inline constexpr RecordField AirTransport{"AirTransport", 6, 1};
inline constexpr RecordField ShipTransport{"ShipTransport", 7, 1};
inline constexpr RecordField NewUnits{"NewUnits", 8, 2};
inline constexpr RecordField CurrentUnits{"CurrentUnits", 10, 2};
inline constexpr RecordField AiArrival{"AiArrival", 12, 2};
inline constexpr RecordField AiBucket{"AiBucket", 14, 2};
inline constexpr RecordField Side{"Side", 16, 1};
// Naming the reserved bytes keeps the table complete: 17 + 80 = 97, the size of PlayerRecord. A
// field carved out of this range must shorten it by the same number of bytes.
inline constexpr RecordField PlayerReserved{"PlayerReserved", 17, 80};
inline constexpr std::array kFields{MainCountry,   MinorCountry1, MinorCountry2, MinorCountry3,
                                    MinorCountry4, AttackStance,  AirTransport,  ShipTransport,
                                    NewUnits,      CurrentUnits,  AiArrival,     AiBucket,
                                    Side,          PlayerReserved};
}  // namespace player

namespace hexcell {
// Two numbers share byte 0: five bits hold a country from 0 to 31, and the three bits from bit 5
// on hold a player from 0 to 7.
inline constexpr BitField OwnershipCountry{"OwnershipCountry", 0, 0, 5};
inline constexpr BitField OwnershipPlayer{"OwnershipPlayer", 0, 5, 3};
// Supply has a separate bit for each player, so several players can be marked in one hex, while
// OwnershipPlayer holds a single number.
inline constexpr BitField SupplyPlayer1{"SupplyPlayer1", 1, 0, 1};
inline constexpr BitField SupplyPlayer2{"SupplyPlayer2", 1, 1, 1};
inline constexpr BitField SupplyPlayer3{"SupplyPlayer3", 1, 2, 1};
inline constexpr BitField SupplyPlayer4{"SupplyPlayer4", 1, 3, 1};
// The upper half of byte 1, so a zone ranges from 0 to 15. A wider value would not fit beside the
// four supply bits.
inline constexpr BitField Zone{"Zone", 1, 4, 4};
// Byte 2 is eight separate flags. The two unknown ones carry their bit position in the name and
// keep the byte fully described.
inline constexpr BitField VictoryUnknownBit0{"VictoryUnknownBit0", 2, 0, 1};
inline constexpr BitField AxisBrilliant{"AxisBrilliant", 2, 1, 1};
inline constexpr BitField AxisVictory{"AxisVictory", 2, 2, 1};
inline constexpr BitField AxisTactical{"AxisTactical", 2, 3, 1};
inline constexpr BitField AlliedBrilliant{"AlliedBrilliant", 2, 4, 1};
inline constexpr BitField AlliedVictory{"AlliedVictory", 2, 5, 1};
inline constexpr BitField AlliedTactical{"AlliedTactical", 2, 6, 1};
inline constexpr BitField VictoryUnknownBit7{"VictoryUnknownBit7", 2, 7, 1};
// These two bits push the deployment flags up: player 1 is at bit 2 here but at bit 0 in the
// supply byte. A mask made for one byte therefore picks the wrong players in the other.
inline constexpr BitField DeploymentUnknownLowBits{"DeploymentUnknownLowBits", 3, 0, 2};
inline constexpr BitField DeploymentPlayer1{"DeploymentPlayer1", 3, 2, 1};
inline constexpr BitField DeploymentPlayer2{"DeploymentPlayer2", 3, 3, 1};
inline constexpr BitField DeploymentPlayer3{"DeploymentPlayer3", 3, 4, 1};
inline constexpr BitField DeploymentPlayer4{"DeploymentPlayer4", 3, 5, 1};
inline constexpr BitField DeploymentUnknownHighBits{"DeploymentUnknownHighBits", 3, 6, 2};
// The one hex field made of whole bytes, 4 and 5, which complete the 6-byte HexCell.
inline constexpr RecordField NameEntry{"NameEntry", 4, 2};
// The array holds BitField elements only, so NameEntry, a RecordField, is not among them. Code
// that walks this list covers bytes 0 to 3 and must handle the name separately.
inline constexpr std::array kBitFields{
    OwnershipCountry,  OwnershipPlayer,    SupplyPlayer1,      SupplyPlayer2,
    SupplyPlayer3,     SupplyPlayer4,      Zone,               VictoryUnknownBit0,
    AxisBrilliant,     AxisVictory,        AxisTactical,       AlliedBrilliant,
    AlliedVictory,     AlliedTactical,     VictoryUnknownBit7, DeploymentUnknownLowBits,
    DeploymentPlayer1, DeploymentPlayer2,  DeploymentPlayer3,  DeploymentPlayer4,
    DeploymentUnknownHighBits};
}  // namespace hexcell

namespace generalmap {
// Both file names have a fixed room of 20 bytes, and a longer one would run into the next field:
// MapFileName ends at byte 19 and IntroTextFileName starts at 20.
inline constexpr RecordField MapFileName{"MapFileName", 0, 20};
inline constexpr RecordField IntroTextFileName{"IntroTextFileName", 20, 20};
// A single byte, so it can hold a small number but not a written name.
inline constexpr RecordField MadeBy{"MadeBy", 40, 1};
// Fills the record to its end: 41 + 99 = 140.
inline constexpr RecordField GeneralMapReserved{"GeneralMapReserved", 41, 99};
inline constexpr std::array kFields{MapFileName, IntroTextFileName, MadeBy, GeneralMapReserved};
}  // namespace generalmap

namespace unit {
// The number in each Unknown name of this table is its byte offset, which makes gaps easy to
// check: Unknown24 follows UnitAppearance, 22 + 2.
inline constexpr RecordField Unknown0{"Unknown0", 0, 1};
inline constexpr RecordField NameSelector{"NameSelector", 1, 1};
inline constexpr RecordField Unknown2{"Unknown2", 2, 1};
inline constexpr RecordField Unknown3{"Unknown3", 3, 1};
inline constexpr RecordField Unknown4{"Unknown4", 4, 1};
inline constexpr RecordField Unknown5{"Unknown5", 5, 1};
inline constexpr RecordField Unknown6{"Unknown6", 6, 1};
inline constexpr RecordField Unknown7{"Unknown7", 7, 1};
// The same identifier exists in hexcell at offset 4, and Side exists in both player and unit. Keep
// the namespace in front when using them, since the offsets differ.
inline constexpr RecordField NameEntry{"NameEntry", 8, 2};
inline constexpr RecordField HexPositionX{"HexPositionX", 10, 2};
inline constexpr RecordField HexPositionY{"HexPositionY", 12, 2};
inline constexpr RecordField UnitNumber{"UnitNumber", 14, 2};
inline constexpr RecordField PlayerUnitCount{"PlayerUnitCount", 16, 2};
inline constexpr RecordField UnitCode{"UnitCode", 18, 2};
inline constexpr RecordField TransportType{"TransportType", 20, 2};
inline constexpr RecordField UnitAppearance{"UnitAppearance", 22, 2};
inline constexpr RecordField Unknown24{"Unknown24", 24, 2};
inline constexpr RecordField ExperienceLevel{"ExperienceLevel", 26, 2};
inline constexpr RecordField UnitMountCode{"UnitMountCode", 28, 2};
inline constexpr RecordField LeaderIndex{"LeaderIndex", 30, 1};
inline constexpr RecordField LeadersUnknown{"LeadersUnknown", 31, 1};
inline constexpr RecordField ExperienceBar{"ExperienceBar", 32, 1};
inline constexpr RecordField UnitDeployed{"UnitDeployed", 33, 1};
inline constexpr RecordField Player{"Player", 34, 1};
inline constexpr RecordField Side{"Side", 35, 1};
// Two bytes here, while a hex keeps its country in five bits. A value above 31 fits this field but
// not OwnershipCountry.
inline constexpr RecordField Country{"Country", 36, 2};
inline constexpr RecordField TotalStrength{"TotalStrength", 38, 1};
inline constexpr RecordField Movement{"Movement", 39, 1};
inline constexpr RecordField TransporterFuel{"TransporterFuel", 40, 1};
inline constexpr RecordField DoubleAmmo{"DoubleAmmo", 41, 1};
inline constexpr RecordField Entrenchment{"Entrenchment", 42, 1};
// Three two-byte fields start at the odd offsets 43, 45 and 47. They cannot be reached through an
// aligned 16-bit pointer or an ordinary unpacked struct.
inline constexpr RecordField Unknown43{"Unknown43", 43, 2};
inline constexpr RecordField Unknown45{"Unknown45", 45, 2};
inline constexpr RecordField Unknown47{"Unknown47", 47, 2};
inline constexpr RecordField Unknown49{"Unknown49", 49, 1};
inline constexpr RecordField UnitDirection{"UnitDirection", 50, 2};
inline constexpr RecordField Reinforcement{"Reinforcement", 52, 1};
inline constexpr RecordField CurrentStrength{"CurrentStrength", 53, 1};
// Eight one-byte fields in a row, 54 to 61, with room for 256 different values in each.
inline constexpr RecordField AdDestroyed{"AdDestroyed", 54, 1};
inline constexpr RecordField AtDestroyed{"AtDestroyed", 55, 1};
inline constexpr RecordField AtyDestroyed{"AtyDestroyed", 56, 1};
inline constexpr RecordField InfDestroyed{"InfDestroyed", 57, 1};
inline constexpr RecordField RcnDestroyed{"RcnDestroyed", 58, 1};
inline constexpr RecordField TkDestroyed{"TkDestroyed", 59, 1};
inline constexpr RecordField FtrDestroyed{"FtrDestroyed", 60, 1};
inline constexpr RecordField TbAtpDestroyed{"TbAtpDestroyed", 61, 1};
inline constexpr RecordField Unknown62{"Unknown62", 62, 1};
inline constexpr RecordField Unknown63{"Unknown63", 63, 1};
// The last byte: 64 + 1 = 65, the size of UnitRecord.
inline constexpr RecordField Unknown64{"Unknown64", 64, 1};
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
