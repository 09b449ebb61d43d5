#include "editors/general_map/general_map_editor.h"

#include "editors/must_load_box.h"
#include "editors/editor_screen.h"

namespace scn {

namespace {
constexpr int W = kLabelForeground, B = kWindowBackground;

constexpr ScreenText kTexts[] = {
    {3, 3, W, B, "Map file :                       Scenario map file"},
    {3, 4, W, B, "TXT file :                       Scenario intro TXT file"},
    {3, 5, W, B, "Made     :                       0:ZOK (gray) 1:user (blue)"},
    {3, 20, W, B, "If you set \"made\"=0 you have to move it to the scenario dir.(+txt)"},
    {3, 21, W, B, "No data in a field, means a 0."},
};

constexpr EditorScreen kScreen{" Edit General map data ", " ESC : Exit  F10 : Use ", 19, kTexts};

constexpr std::string_view kNamePicture = "********************";
constexpr RingField kFields[] = {
    {generalmap::MapFileName, kNamePicture},
    {generalmap::IntroTextFileName, kNamePicture},
    {generalmap::MadeBy, "### "},
};

}  // namespace

// The names are edited as all their 20 bytes, bytes of value 0 and blanks included; each is
// stored from its first byte on with bytes 0 past a shortened text.
void EditGeneralMapData(App& app) {
  if (!ScenarioLoadedOrSaySo(app)) return;
  RunRecordForm(app, kScreen, kFields, 14, {BlockId::kGeneralMap, 0});
}

}  // namespace scn
