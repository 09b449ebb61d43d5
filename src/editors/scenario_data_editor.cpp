/*
 * Edits the scenario header in a form whose fields each carry a lowest and a highest value. The
 * labels in kTexts and the entries in kFields are matched by order alone, and EditScenarioData
 * hands both to the record form with the header's bytes once a scenario is loaded. The pictures
 * are wide enough for the limits beside them: three places for 255, five for 65535, two for day 31
 * and month 12.
 */
#include "editors/scenario_data_editor.h"

#include "editors/editor_screen.h"
#include "ui/message_box.h"

namespace scn {

namespace {
constexpr int W = kLabelForeground, B = kWindowBackground;

// Label rows 3 to 20 follow the order of kFields, so Ground, the eighteenth entry, stands on row
// 20. Inserting a field means moving the labels below it down by one as well. The nine blanks
// after a colon are the room for the value: it starts at column 23, and five digits end at column
// 27, before the note at column 31.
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

constexpr EditorScreen kScreen{" Edit Scenario data ", " ESC : Exit   F10 : Use ", 21, kTexts};

// Every byte of the header, in screen order, from row 3 down at column 23.
constexpr RingField kFields[] = {
    {header::Selection, "###", 0, 255},
    {header::HeaderUnknown1, "###", 0, 255},
    {header::HeaderUnknown2, "###", 0, 255},
    {header::HeaderUnknown3, "###", 0, 255},
    {header::ScenarioNameEntry, "#####", 0, 65535},
    {header::AtmosphericConditions, "###", 0, 255},
    {header::AtmosphericLand, "###", 0, 255},
    {header::DateDay, "##", 0, 31},
    {header::DateMonth, "##", 0, 12},
    {header::DateYear, "#####", 0, 65535},
    {header::BrilliantTurns, "###", 0, 255},
    {header::VictoryTurns, "###", 0, 255},
    {header::TacticalTurns, "###", 0, 255},
    {header::BrilliantHexVictory, "###", 0, 255},
    {header::VictoryHexVictory, "###", 0, 255},
    {header::TacticalHexVictory, "###", 0, 255},
    {header::TurnsPerDay, "###", 0, 255},
    {header::Ground, "###", 0, 255},
};
}  // namespace

// The check comes first because the form works on the header of a loaded document; without one,
// the user sees the box and no form opens.
void EditScenarioData(App& app) {
  if (!app.doc.Loaded()) {
    ShowMustLoadBox(app);
    return;
  }
  RunRecordForm(app, kScreen, kFields, 23, app.doc.header.bytes.data());
}

}  // namespace scn
