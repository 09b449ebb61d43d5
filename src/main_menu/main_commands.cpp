/*
 * Holds the table that ties the main menu's keys to their commands; the main loop looks up each
 * key there.
 */
#include "main_menu/main_commands.h"

#include "editors/general_map/general_map_editor.h"
#include "editors/players/player_editor.h"
#include "editors/scenario_data/scenario_data_editor.h"
#include "editors/help/help_menu.h"
#include "editors/hex_map/hex_map_editor.h"
#include "main_menu/file_commands.h"
#include "main_menu/unsaved_changes.h"
#include "screen/message_box.h"
#include "editors/units/unit_editor.h"

namespace scn {

namespace {
// Gives the box the signature the table needs.
void About(App& app) { ShowAboutBox(app); }

// Each key may stand here once, since the loop runs every row that matches. F8 asks about unsaved
// changes before it loads.
constexpr MainCommand kMainCommands[] = {
    {key::F1, EditScenarioData},   {key::F2, SelectPlayer},    {key::F3, EditHexMap},
    {key::F4, EditGeneralMapData}, {key::F5, EditUnitData},    {key::F6, ShowHelpMenu},
    {key::F7, About},              {key::F8, LoadDialogKeepingChanges},      {key::F9, SaveScenarioFile},
};
}  // namespace

std::span<const MainCommand> MainCommands() { return kMainCommands; }

}  // namespace scn
