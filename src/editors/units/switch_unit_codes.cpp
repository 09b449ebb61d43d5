#include "editors/units/bulk_entry_form.h"
#include "editors/units/bulk_rules.h"
#include "editors/units/bulk_tools.h"

namespace scn {

namespace {
constexpr ScreenText kTexts[] = {
    {14, 12, 14, 1, "This will change all units with the inputed code to"},
    {14, 13, 14, 1, "the new code."},
    {14, 14, 14, 1, "Good for making mass bunkers/airborn/ships units."},
    {14, 16, 15, 1, "Change all units with code : ..... to code : ....."},
    {14, 18, 15, 1, "Give them Unit apperence   : ..... "},
    {14, 19, 15, 1, "          Unit mount code  : ..... "},
    {14, 20, 15, 1, "          Unit Name entry  : ..... "},
    {14, 22, 14, 1, "* Changes ALL units with the entered unit code."},
    {14, 23, 14, 1, "* If \"Name entry\" is 0 it does not get changes."},
};
constexpr ToolWindow kWindow{12, 10, 68, 25, " Switch unit ", kTexts,
                               "Switch unit codes"};

constexpr EntryField kFields[] = {
    {1, 43, 16, "#####", unit::UnitCode},
    {2, 59, 16, "#####", unit::UnitCode},
    {3, 43, 18, "#####", unit::UnitAppearance},
    {4, 43, 19, "#####", unit::UnitMountCode},
    {5, 43, 20, "#####", unit::NameEntry},
};

EntryVariable EntryOf(SwitchUnitRequest& request, int id) {
  std::uint16_t* const entries[] = {&request.from_code, &request.to_code, &request.appearance,
                                    &request.mount_code, &request.name_entry};
  return entries[id - 1];
}
}  // namespace

void SwitchUnitCodes(App& app) {
  RunFormTool(app, kWindow, kFields, EntryOf, SwitchCodes);
}

}  // namespace scn
