/*
 * Binds F1 to F9 to their commands in one constant table, which the main loop searches by key.
 */
#include "shell/main_commands.h"

#include "editors/general_map_editor.h"
#include "editors/player_editor.h"
#include "editors/scenario_data_editor.h"
#include "help/help_menu.h"
#include "hexmap/hex_map_editor.h"
#include "shell/file_commands.h"
#include "shell/unsaved_changes.h"
#include "ui/message_box.h"
#include "units/unit_editor.h"

namespace scn {

namespace {
// Gives ShowAboutBox, which takes a UiContext, the App signature that the table's entries share.
void About(App& app) { ShowAboutBox(app); }

// F8 goes through the unsaved-changes question, not straight to LoadDialog.
constexpr MainCommand kMainCommands[] = {
    {key::F1, EditScenarioData},   {key::F2, SelectPlayer},    {key::F3, EditHexMap},
    {key::F4, EditGeneralMapData}, {key::F5, EditUnitData},    {key::F6, ShowHelpMenu},
    {key::F7, About},              {key::F8, LoadDialogKeepingChanges},      {key::F9, SaveScenarioFile},
};
}  // namespace

std::span<const MainCommand> MainCommands() { return kMainCommands; }

}  // namespace scn
