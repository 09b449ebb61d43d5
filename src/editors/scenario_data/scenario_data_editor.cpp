/*
 * Edits the scenario header in one full-screen form. The code is mostly tables: the texts give
 * each row its label and hint, the field table says which part of the header each row edits, and
 * RunRecordForm does the drawing, input and storing. Both tables must keep the same order, because
 * a field finds its row only by its place in the list.
 */
#include "editors/scenario_data/scenario_data_editor.h"

#include "editors/must_load_box.h"
#include "editors/editor_screen.h"

namespace scn {

namespace {
constexpr int W = kLabelForeground, B = kWindowBackground;

// Rows 3 to 20 match the 18 fields one to one: the eighth field, DateDay, falls on row 3 + 7 = 10,
// beside "Date day". A field inserted in the middle moves all later ones down a row, so their
// labels have to move too.
constexpr ScreenText kTexts[] = {
    {3, 3, W, B, "Selection         :         0:Show 1:Dont Show"},
    {3, 4, W, B, "Unknown           : "},
    {3, 5, W, B, "Unknown           : "},
    {3, 6, W, B, "Unknown           : "},
    {3, 7, W, B, "Scenario name     :         Entry number in file \"Scenario\".TXT"},
    {3, 8, W, B, "Atmospheric con.  :         0:Fair 1:Overcast 2:Rain 3:Snow"},
    {3, 9, W, B, "Atmospheric land  :         0:Africa 1:S-Europe 2:N-Europa 3:E-Europa"},
    {3, 10, W, B, "Date day          : "},
    {3, 11, W, B, "Date month        : "},
    {3, 12, W, B, "Date year         :         1900+number, roleover to 0 at 63635"},
    {3, 13, W, B, "Brilliant         :         Turns"},
    {3, 14, W, B, "Victory           :         Turns"},
    {3, 15, W, B, "Tactical          :         Turns"},
    {3, 16, W, B, "Brilliant         :         Hex Victory (possible obsolete)"},
    {3, 17, W, B, "Victory           :         Hex Victory (possible obsolete)"},
    {3, 18, W, B, "Tactical          :         Hex Victory (possible obsolete)"},
    {3, 19, W, B, "Turn pr. day      : "},
    {3, 20, W, B, "Ground            :         0:Dry 1:Frozen"},
    {3, 22, W, B, "The \"Scenario name\" is only in the game, not when you select the scenario."},
    {3, 23, W, B, "Should almost always be 0. No data in a field, means a 0."},
};

// The separator on row 21 fits between the last field on row 20 and the notes from row 22 on.
constexpr EditorScreen kScreen{" Edit Scenario data ", " ESC : Exit   F10 : Use ", 21, kTexts};

// Every byte of the header, in screen order, from row 3 down at column 23.
constexpr RingField kFields[] = {
    {header::Selection, "###"},
    {header::HeaderUnknown1, "###"},
    {header::HeaderUnknown2, "###"},
    {header::HeaderUnknown3, "###"},
    {header::ScenarioNameEntry, "#####"},
    {header::AtmosphericConditions, "###"},
    {header::AtmosphericLand, "###"},
    {header::DateDay, "##"},
    {header::DateMonth, "##"},
    {header::DateYear, "#####"},
    {header::BrilliantTurns, "###"},
    {header::VictoryTurns, "###"},
    {header::TacticalTurns, "###"},
    {header::BrilliantHexVictory, "###"},
    {header::VictoryHexVictory, "###"},
    {header::TacticalHexVictory, "###"},
    {header::TurnsPerDay, "###"},
    {header::Ground, "###"},
};
}  // namespace

void EditScenarioData(App& app) {
  if (!ScenarioLoadedOrSaySo(app)) return;
  // There is one header, hence record 0. With no subject given, the history steps take theirs from
  // the title, as in "Scenario data: Date day".
  RunRecordForm(app, kScreen, kFields, 23, {BlockId::kHeader, 0});
}

}  // namespace scn
