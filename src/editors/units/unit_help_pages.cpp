/*
 * Holds the texts and window sizes of the unit form's help pages as constant tables. Each page
 * joins a title, a top and bottom row and a list of lines; the window code looks a page up by
 * title and writes its lines downward from the row below the top. The window does not grow with
 * its text, so adding or removing a line means changing the bottom row in the page table too. The
 * tables last for the whole program, which lets the pages refer to them without copying.
 */
#include "editors/units/unit_help_pages.h"

namespace scn {

namespace {
// Colour numbers are stored per line, so one page can mix both colours.
constexpr int kText = 14;   // yellow
// Used by the two lines that print the bit values and the x marks under them.
constexpr int kTable = 15;  // white: the bit table of the name selector

// Two lines from row 8 end on row 9, which is why this page closes on row 10.
constexpr UnitHelpLine kExperienceLevel[] = {
    {kText, "This is actually only a \"show\" number."},
    {kText, "The real experince is the Experince bar."}};
// Read together with the level page above: the level is for show, while this value is the one that
// counts.
constexpr UnitHelpLine kExperienceBar[] = {
    {kText, "The is the real experince. No more then 5 bars"},
    {kText, "can be displayed by the game, but any number "},
    {kText, "Works. A 200 unit, is a very powerfull unit!."}};
constexpr UnitHelpLine kUnitDeployed[] = {
    {kText, "Where is the unit."},
    {kText, "1:not deployed 2:deployed"}};
// Sixteen steps make a full turn, so four steps are a quarter: 0 points to 6 o'clock, 4 to 3
// o'clock, and 2 lies halfway between them.
constexpr UnitHelpLine kUnitDirection[] = {
    {kText, "Which way is the unit pointing."},
    {kText, "0-15 counter clockwise. 0:6 4:3 8:12 12:9."}};
// Zero is a meaning of its own here, not an unset value: the unit is on the map from the start.
constexpr UnitHelpLine kReinforcement[] = {
    {kText, "The number shows the turn the units arrive on"},
    {kText, "the map. 0 means, on the map at start."}};
constexpr UnitHelpLine kEntrenchment[] = {
    {kText, "How deep is the units digged in."},
    {kText, "The higher the more it take to kick him out."}};
// This is the ceiling for reinforcement; the strength at the moment is a separate field with its
// own page.
constexpr UnitHelpLine kTotalStrength[] = {
    {kText, "The max strenght the unit can have, when you"},
    {kText, "give reinforcements to the it."}};
constexpr UnitHelpLine kCurrentStrength[] = {
    {kText, "The strenght it has right now."}};
// Shared by the eight destroyed counters, fields 10 to 17, hence the XX in the title.
constexpr UnitHelpLine kDestroyed[] = {
    {kText, "The number of units this unit has destroyed."}};
// Shared by fields 33 to 47, the whole "Unknown" group of the form.
constexpr UnitHelpLine kUnknown[] = {
    {kText, "This is current unknown to me."},
    {kText, "If you figur it out, please let me know."}};
// The stored number is one below the player's name, so 2 means player3.
constexpr UnitHelpLine kPlayer[] = {
    {kText, "Which player does the units belong to."},
    {kText, "0:player1  1:player2  2:player3  3:player4."}};
constexpr UnitHelpLine kTransporterFuel[] = {
    {kText, "How much fuel does the transporter, the unit"},
    {kText, "has, have."}};
// Its title says "Transporter type" while the panel label says "Transport type"; lookups use the
// title.
constexpr UnitHelpLine kTransporterType[] = {
    {kText, "The transporter unit code."}};
constexpr UnitHelpLine kMovement[] = {
    {kText, "How long can the unit move, pr. turn."}};
constexpr UnitHelpLine kDoubleAmmo[] = {
    {kText, "Dobbelt load of ammo."},
    {kText, "Its dobbelt, because of the special abillity"},
    {kText, "Fire Discipline. Units with this abillity use"},
    {kText, "ammunition at 1/2 rate."}};
constexpr UnitHelpLine kSide[] = {
    {kText, "Which side does the unit belong to."},
    {kText, "0:Axis  1:Allies."}};
// The first line is 48 characters long and fills columns 17 to 64 exactly, with the frame at
// column 65. No line may be longer.
constexpr UnitHelpLine kUnitMountCode[] = {
    {kText, "What does the unit look like when it is mounted."},
    {kText, "E.g the transporter look."}};
// One page serves two neighbouring fields, 18 and 19, so it explains both counts.
constexpr UnitHelpLine kUnitPlayerNumber[] = {
    {kText, "The unit number is just a total count of the"},
    {kText, "units in the scenario file."},
    {kText, "The player count, is a count for each player."},
    {kText, "Non of them should ever be changed."}};
// Zero means the default look, so a unit shows its own code unless another is entered here.
constexpr UnitHelpLine kUnitAppearance[] = {
    {kText, "What does the unit look and acts like."},
    {kText, "This is the unit code used as apperence."},
    {kText, "This should almost always be zero, meaning the"},
    {kText, "default look. This is the one to change if you"},
    {kText, "want units to start in a transporter. E.g Air,"},
    {kText, "land or sea transporter."}};
// Depends on bit 4 of the name selecter: 100 is 64 + 32 + 4 and picks the scenario text file,
// while 96 is 64 + 32 and picks equip.txt.
constexpr UnitHelpLine kNameEntry[] = {
    {kText, "The name of the unit."},
    {kText, "Line number in \"scenario\".txt. Please read Name"},
    {kText, "selecter for details. Note : On some units you"},
    {kText, "can not change the name - and it will not work."}};
constexpr UnitHelpLine kUnitCode[] = {
    {kText, "The code for this unit."},
    {kText, "Although, this should never be changed, it is,"},
    {kText, "the one to change, if you want special units,"},
    {kText, "like ships and fortifications."},
    {kText, "Just remember to change apperence, ammo, move"},
    {kText, "and name also."},
    {kText, "If you dont know the code for ships..etc, see"},
    {kText, "the Malta scenario or my equipment spec."}};
// Zero means no leader, so the usable range starts at 1.
constexpr UnitHelpLine kLeaderIndex[] = {
    {kText, "A units with a number higher then 0 will become"},
    {kText, "a leader. Range is 1 to 15, as there can be"},
    {kText, "only 15 leaders."},
    {kText, "This will select 2 random abillity, every time"},
    {kText, "you start the scenario. One Class depending."}};

// Rows 4 to 29; the empty texts are the blank rows 6, 9 and 18.
constexpr UnitHelpLine kNameSelecter[] = {
    {kText, "Where does the unit name come from."},
    {kText, "This is a bit selecting byte (nice name)"},
    {kText, ""},
    {kTable, "128 64 32 16 8  4  2  1"},
    {kTable, " x  x  x  x  x  x  x  x"},
    {kText, ""},
    {kText, "1  : Unknown/unused"},
    {kText, "2  : Internal variable"},
    {kText, "4  : Equip.txt / \"Scenario\".txt"},
    {kText, "8  : Unknown/unused"},
    {kText, "16 : Unknown/unused"},
    {kText, "32 : Unknown/unused"},
    {kText, "64 : Unknown/unused"},
    {kText, "128: Unknown/unused"},
    {kText, ""},
    {kText, "Bit#2 is the most powerfull of then all."},
    {kText, "In any combintion with bit2 set, no name."},
    {kText, "is given (writes (null) in game), but"},
    {kText, "if one changes the name in the game, all"},
    {kText, "units with bit#2 set, gets changed."},
    {kText, "Bit#4 changes between the 2 files."},
    {kText, "Set its \"scenario\".txt, not set its equip.txt"},
    {kText, "Normaly the ZOK editor uses 96 and 100, meaning"},
    {kText, "Bit #32/#64 and #4 (set/not set), but one can"},
    {kText, "use #4 only, as #32/#64 seams to have no"},
    {kText, "function at all."}};

// Rows 5 to 7; the country list follows from row 9.
constexpr UnitHelpLine kCountry[] = {
    {kText, "Which country does the unit belong to."},
    {kText, "Can only be changed within the owner countries"},
    {kText, "of that equipment in the equipment file."}};

// The numbers are the top and bottom frame rows. For pages without the country list, bottom is top
// plus the number of lines plus 1: the name selecter has 26 lines, so 3 + 26 + 1 gives 30. The
// country page is taller, since its list runs on to row 40 and the frame closes on 41. Titles must
// be unique, as a search stops at the first match.
constexpr UnitHelpPage kPages[] = {
    {" Experinice Level ", 7, 10, kExperienceLevel},
    {" Experince bar ", 7, 11, kExperienceBar},
    {" Unit deployed ", 7, 10, kUnitDeployed},
    {" Unit direction ", 7, 10, kUnitDirection},
    {" Arrrive as reinforcements ", 7, 10, kReinforcement},
    {" Entrenchment ", 7, 10, kEntrenchment},
    {" Total strenght ", 7, 10, kTotalStrength},
    {" Current strenght ", 7, 9, kCurrentStrength},
    {" XX destroyed ", 7, 9, kDestroyed},
    {" Unknown ", 7, 10, kUnknown},
    {" Player ", 7, 10, kPlayer},
    {" Transporter fuel ", 7, 10, kTransporterFuel},
    {" Transporter type ", 7, 9, kTransporterType},
    {" Movement ", 7, 9, kMovement},
    {" Dobbelt ammo ", 7, 12, kDoubleAmmo},
    {" Side ", 7, 10, kSide},
    {" Unit mount code ", 7, 10, kUnitMountCode},
    {" Unit/player number ", 7, 12, kUnitPlayerNumber},
    {" Unit apperence ", 7, 14, kUnitAppearance},
    {" Name entry ", 7, 12, kNameEntry},
    {" Unit code ", 7, 16, kUnitCode},
    {" Leader Index ", 7, 13, kLeaderIndex},
    {" Name Selecter ", 3, 30, kNameSelecter},
    {" Country ", 4, 41, kCountry, true},
};
}  // namespace

// The span points at the constant table, so callers may keep it or references into it.
std::span<const UnitHelpPage> UnitHelpPages() { return kPages; }

}  // namespace scn
