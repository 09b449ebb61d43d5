/*
 * Holds the help text as constant tables in three levels: lines make pages, pages make topics, and
 * HelpTopics hands out the topics as one span. The menu finds a topic by its key, and the topic
 * window draws its pages at the rows given here. Each level refers to the one below without
 * copying it, so an array must be declared before the table that names it.
 */
#include "editors/help/help_topic.h"

namespace scn {

namespace {
// Short names for the tables below; the topic window paints H lines yellow and T lines white.
constexpr HelpLineKind H = HelpLineKind::Heading;
constexpr HelpLineKind T = HelpLineKind::Text;

// Rows 3 to 24 are the area the topic window clears for each page, and columns 3 to 79 leave 77
// characters for a text; a longer one would run over the border. Rows left out, such as 8 and 11,
// separate the entries.
constexpr HelpLine kScenarioPage1[] = {
    {3, H, "Selection :"},
    {4, T, "A scenario that has \"dont show\" will not show up in the list of"},
    {5, T, "scenario to play. So you cant select it. Use this on scenarios"},
    {6, T, "in campaigns that are not ment to be played as single. They will"},
    {7, T, "work in a campaign but cant be selected in single play."},
    {9, H, "Unknown :"},
    {10, T, "Is at this time not known to me."},
    {12, H, "Scenario name :"},
    {13, T, "This is the name that is showned every time a new turn is begun."},
    {14, T, "The value ref. to an entry in the file \"scenario\".txt"},
    {16, H, "Atmospheric conditions :"},
    {17, T, "This is only a gideline on how the conditions is going to be."},
    {18, T, "Set to ex. snow will mean that it is more likely to snow them the others."},
    {20, H, "Atmospheric land."},
    {21, T, "If this is set to ex africa, it is not likely to snow, even if conditions"},
    {22, T, "is set to snow. USA counts as S-europa."},
};

// Starts again at row 3, as page 1 ends at row 22: a blank row 23 and a heading at 24 would leave
// no row for text. In the line for row 14, \x60 is a hexadecimal escape that ends before the s; a
// digit or a letter from a to f there would be read as part of it.
constexpr HelpLine kScenarioPage2[] = {
    {3, H, "Date - day/month/year:"},
    {4, T, "Time of battle. This has effect on the equipment available and again on"},
    {5, T, "on the weather."},
    {7, H, "Turns - Brilliant/victory/tactical:"},
    {8, T, "How many turns does the battle last, and how many turns to the"},
    {9, T, "different kind of end conditions."},
    {11, H, "Hex Victory - Brilliant/victory/tactical:"},
    {12, T, "Possible obsolete. This is/was an alternitive victory way."},
    {13, T, "Instead of turns to all victory hex, you have turns to some hex."},
    {14, T, "The hex\x60s are selected in \"Hex map data\"."},
    {16, H, "Turns pr day :"},
    {17, T, "How many turns has to go, before 1 (one) day has passed."},
    {19, H, "Ground conditions :"},
    {20, T, "This has effect on the movement factor."},
};

// Ends at row 23. After a blank row the next heading would fall on row 25, where the footer
// stands, so it goes to the second page.
constexpr HelpLine kPlayerPage1[] = {
    {3, H, "Main/minor countrys :"},
    {4, T, "This is the countrys that the player can buy units from."},
    {5, T, "If know main country is set, then the player is not in the game."},
    {7, H, "Attack stance :"},
    {8, T, "What is the mission of this player  - apply to the AI."},
    {9, T, "If set to defensive he will protect his supply and victory hex with all"},
    {10, T, "units. If set to aggressive he will only leave one unit on these hex's and"},
    {11, T, "and use the rest to try to take the enemy's victory hex."},
    {13, H, "Air/ship transporter :"},
    {14, T, "This is the available number of these. Note, you will alwayes see the"},
    {15, T, "current players available number on ALL air-fields and ports. To see others"},
    {16, T, "players numbers you have to be them ! - that means you can't spy on them."},
    {18, H, "Number of units - new/current:"},
    {19, T, "Both fields is used. Current is the main, and new is just when you put some"},
    {20, T, "more in the scenario. Both fields together, is the total number of units."},
    {22, H, "AI arrival :"},
    {23, T, "Possible obsolete. When does the AI start doing something."},
};

constexpr HelpLine kPlayerPage2[] = {
    {3, H, "AI bucket :"},
    {4, T, "Possible obsolete. Different AI's to select."},
    {6, H, "Side :"},
    {7, T, "Which side is the player on."},
};

// Fills the page down to row 24, the last one cleared. A line below it would land on the footer
// row and stay there after a page turn, so more text needs a second page, listed in kHexMapPages.
constexpr HelpLine kHexMapPage1[] = {
    {3, H, "Ownership :"},
    {4, T, "This is who ownes the hex, repesented by a country and a player."},
    {5, T, "That is what makes the flag on a hex."},
    {7, H, "Supply :"},
    {8, T, "Supply is just a special mark on a ownership hex."},
    {9, T, "Supply hex gives the player a place to deploy newly bought units."},
    {10, T, "Zone is just when a unit is within spotting range of a hex."},
    {12, H, "Victory :"},
    {13, T, "These are the hex's that one needs to take to win the game."},
    {14, T, "A victory hex can belong to one or both sides. Normaly victory hex"},
    {15, T, "are to be placed on hex OWEND by the OTHER side (ownership), but"},
    {16, T, "for spicey ways, please read my scenario Tip&Tricks."},
    {18, H, "Deployment :"},
    {19, T, "This is were unit in the deployment zone can be placed."},
    {20, T, "That's unit not yet deployed by the start of the scenario."},
    {22, H, "Name entry :"},
    {23, T, "This is the name of the hex displayed in the game."},
    {24, T, "Good for nameing citys, rivers or any hex you want."},
};

// As the topic's single page, it is drawn again when Up or Down is pressed, since the page number
// is clamped to 1.
constexpr HelpLine kGeneralMapPage1[] = {
    {3, H, "Map file :"},
    {4, T, "This is the *.MAP file used for the scenario."},
    {5, T, "The *.MAP file is linked to some bitmap *.SHP file."},
    {7, H, "TXT file :"},
    {8, T, "This is the intro txt file. Normaly called *.PLY by the BRAXMOR "},
    {9, T, "editor. "},
    {11, H, "Made :"},
    {12, T, "If you want to make it a not editable scenario, you have make"},
    {13, T, "it a ZOK made one. That way it can not be edited by the BRAXMOR editor."},
};

// Row 5 is a blank inside one entry: spacing comes only from the row numbers, so inserting a line
// means renumbering those after it.
constexpr HelpLine kUnitPage1[] = {
    {3, H, "Unit data :"},
    {4, T, "Please read the help when you edit the units (F2)."},
    {6, T, "The * marked entries is information values only."},
};

// The program's versions, oldest first; one blank row between entries.
constexpr HelpLine kHistoryPage1[] = {
    {3, H, "Version 1.00. test."},
    {4, T, "First shoot on a scenario editor."},
    {6, H, "Version 1.05. test."},
    {7, T, "Added unit data, but only as viewing."},
    {9, H, "Version 1.10. test"},
    {10, T, "The whole *.SCN is now editable."},
    {12, H, "Version 1.11. test"},
    {13, T, "Added some file check of the *.SCN."},
    {15, H, "Version 1.12. test"},
    {16, T, "Got some of the unknown in unit data down."},
    {17, T, "Added some of the help section."},
    {19, H, "Version 1.13. test (18/03/99)"},
    {20, T, "Fixed some error when changeing General map data."},
};

constexpr HelpLine kHistoryPage2[] = {
    {3, H, "Version 1.14."},
    {4, T, "Added the entire help section - puh - that took some time !"},
    {6, H, "Version 1.15."},
    {7, T, "Fixed the air/ship transporter available switch bug."},
    {8, T, "Fixed some minor bugs."},
    {10, H, "Version 1.16. (30/05-99)"},
    {11, T, "Some minor bugs."},
    {13, H, "Version 1.17. (17/11-99)"},
    {14, T, "Fixed the \"space\" in map filename bug."},
    {15, T, "Its work now, but is still not perfect :("},
    {17, H, "Version 1.20. (13/01-00)"},
    {18, T, "Made Global editing of units."},
    {20, H, "Version 1.21. (28/02-00)"},
    {21, T, "Auto fit experience to bar of units."},
    {22, T, "Remade \"Hex map Data\" and \"Unit data\". It will now show a image of the map,"},
    {23, T, "if the map file can be found."},
};

// The last line is at row 8, so the next heading belongs at row 10 to keep the one blank row
// between entries.
constexpr HelpLine kHistoryPage3[] = {
    {3, H, "Version 1.22. (02/04-00)"},
    {4, T, "Some minor fixes."},
    {6, H, "Version 1.23. (23/05-00)"},
    {7, T, "Added range check on x.y for a unit. Any unit outside the map range will be"},
    {8, T, "converted to a inside range. Change a fault in Leader unknown byte."},
};

// The number of elements gives the page count in "Side 1 of 2", and their order is the paging
// order. A page has to be listed here to be shown.
constexpr HelpPage kScenarioPages[] = {kScenarioPage1, kScenarioPage2};
constexpr HelpPage kPlayerPages[] = {kPlayerPage1, kPlayerPage2};
constexpr HelpPage kHexMapPages[] = {kHexMapPage1};
constexpr HelpPage kGeneralMapPages[] = {kGeneralMapPage1};
constexpr HelpPage kUnitPages[] = {kUnitPage1};
constexpr HelpPage kHistoryPages[] = {kHistoryPage1, kHistoryPage2, kHistoryPage3};

// The keys must differ, since the lookup takes the first match, and must agree with the menu's own
// lines, which are separate text: the F4 line there has to name the topic that F4 opens here. The
// blanks around a title set it off from the frame line it is written on.
constexpr HelpTopic kTopics[] = {
    {key::F1, " Scenario Data ", kScenarioPages}, {key::F2, " Player Data ", kPlayerPages},
    {key::F3, " Hex map Data ", kHexMapPages},    {key::F4, " General map Data ", kGeneralMapPages},
    {key::F5, " Unit Data ", kUnitPages},         {key::F6, " Program history ", kHistoryPages},
};
}  // namespace

// The table lives as long as the program, so pointers into it, such as the one the menu's lookup
// returns, stay valid.
std::span<const HelpTopic> HelpTopics() { return kTopics; }

}  // namespace scn
