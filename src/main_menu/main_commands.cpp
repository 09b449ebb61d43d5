/*
 * Ties each function key of the main menu to its texts and to the function that carries it out.
 * The table is the one source for both the drawn menu and the key handling: DrawMainMenu walks it
 * through MainCommands() and prints a row for each entry. The About box is the only command
 * written here; the others come from the editors and the file commands.
 */
#include "main_menu/main_commands.h"

#include "editors/general_map/general_map_editor.h"
#include "editors/players/player_editor.h"
#include "editors/scenario_data/scenario_data_editor.h"
#include "editors/help/help_menu.h"
#include "editors/hex_map/hex_map_editor.h"
#include "format/pc_colors.h"
#include "main_menu/file_commands.h"
#include "main_menu/unsaved_changes.h"
#include "screen/message_box.h"
#include "editors/units/unit_editor.h"

namespace scn {

namespace {

// Credits of our own; no person, e-mail or web address is named, so those rows stay blank.
void About(App& app) {
  ShowMessageBox(app, {19, 8, 61, 14, kWhite, kBlue,
                       {{8, kWhite, kBlue, " About "},
                        {9, kYellow, kBlue, "scnedit, a scenario editor"},
                        {10, kYellow, kBlue, "Made by the scnedit developers"},
                        {11, kYellow, kBlue, ""},
                        {12, kYellow, kBlue, "An open rebuild for today's terminals"},
                        {13, kYellow, kBlue, ""},
                        {14, kWhite, kBlue, " ESC : Return "}}});
}

// Table order is menu order: the nine rows fill screen rows 8 to 16, and the window's bottom edge
// is row 18, so one more still fits. F8 goes through LoadDialogKeepingChanges, not LoadDialog, so
// that unsaved edits are asked about first.
constexpr MainCommand kMainCommands[] = {
    {key::F1, "Scenario data.", "scenario data", EditScenarioData},
    {key::F2, "Player data.", "players", SelectPlayer},
    {key::F3, "Hex map data.", "hex map", EditHexMap},
    {key::F4, "General map data.", "general map", EditGeneralMapData},
    {key::F5, "Unit data.", "units", EditUnitData},
    {key::F6, "Help.", "help", ShowHelpMenu},
    {key::F7, "About.", "about", About},
    {key::F8, "Load.", "load", LoadDialogKeepingChanges},
    {key::F9, "Save.", "save", SaveScenarioFile},
};
}  // namespace

// The span views a static array, so callers may keep it.
std::span<const MainCommand> MainCommands() { return kMainCommands; }

}  // namespace scn
