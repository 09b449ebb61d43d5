/*
 * Asks for a unit code and what replaces it, then rewrites each unit that has the code. kFields
 * and EntryOf meet in the field id, and on F10 RunFormTool passes the filled request to
 * SwitchCodes as one step of the history. Any other end of the form drops the request.
 */
#include "editors/units/bulk_entry_form.h"
#include "editors/units/bulk_rules.h"
#include "editors/units/bulk_tools.h"
#include "format/pc_colors.h"

namespace scn {

namespace {
constexpr ScreenText kTexts[] = {
    {14, 12, kYellow, kBlue, "This will change all units with the inputed code to"},
    {14, 13, kYellow, kBlue, "the new code."},
    {14, 14, kYellow, kBlue, "Good for making mass bunkers/airborn/ships units."},
    {14, 16, kWhite, kBlue, "Change all units with code : ..... to code : ....."},
    {14, 18, kWhite, kBlue, "Give them Unit apperence   : ..... "},
    {14, 19, kWhite, kBlue, "          Unit mount code  : ..... "},
    {14, 20, kWhite, kBlue, "          Unit Name entry  : ..... "},
    {14, 22, kYellow, kBlue, "* Changes ALL units with the entered unit code."},
    {14, 23, kYellow, kBlue, "* If \"Name entry\" is 0 it does not get changes."},
};
constexpr ToolWindow kWindow{12, 10, 68, 25, " Switch unit ", kTexts,
                               "Switch unit codes"};

constexpr EntryField kFields[] = {
    {{1, 43, 16, "#####"}, unit::UnitCode},
    {{2, 59, 16, "#####"}, unit::UnitCode},
    {{3, 43, 18, "#####"}, unit::UnitAppearance},
    {{4, 43, 19, "#####"}, unit::UnitMountCode},
    {{5, 43, 20, "#####"}, unit::NameEntry},
};

FieldValue EntryOf(SwitchUnitRequest& request, int id) {
  // In the order of the ids in kFields: id 2 takes entries[1], the new code.
  std::uint16_t* const entries[] = {&request.from_code, &request.to_code, &request.appearance,
                                    &request.mount_code, &request.name_entry};
  // The value is made from the request's own member; the pointer array ends here, but the request
  // lives on in RunFormTool.
  return FieldValue::Word(*entries[id - 1]);
}
}  // namespace

void SwitchUnitCodes(App& app) {
  RunFormTool(app, kWindow, kFields, EntryOf, SwitchCodes);
}

}  // namespace scn
