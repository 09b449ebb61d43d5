/*
 * Lets the user fill in four settings for each of four players and gives them to the units still
 * at their defaults. The 16 field ids link the screen to the data: kFields places each id, and
 * EntryOf turns the same id into a member of one player's settings. RunFormTool owns those
 * settings while the window is open and passes them to ApplyGlobalSettings only after F10.
 */
#include "editors/units/bulk_entry_form.h"
#include "editors/units/bulk_rules.h"
#include "editors/units/bulk_tools.h"
#include "format/pc_colors.h"

namespace scn {

namespace {
constexpr ScreenText kTexts[] = {
    {17, 12, kYellow, kBlue, "To all units of  : P1    P2    P3    P4"},
    {17, 14, kWhite, kBlue, "Experince level  : "},
    {17, 15, kWhite, kBlue, "Experince bar    : "},
    {17, 16, kWhite, kBlue, "Entrenchment     : "},
    {17, 17, kWhite, kBlue, "Current strenght : "},
    {17, 19, kYellow, kBlue, "*Note; The data for the unit only get changed"},
    {17, 20, kYellow, kBlue, "if it has one of the following stats 0/0/0/10."},
    {17, 21, kYellow, kBlue, "Ex;If a unit has 100/1/0/10, and you change the"},
    {17, 22, kYellow, kBlue, "global to 200/2/3/12, it will have 100/1/3/12."},
    {17, 23, kYellow, kBlue, "One more: 0/0/8/10, set 100/1/3/15 = 100/1/8/15."},
};
constexpr ToolWindow kWindow{15, 10, 65, 25, " Global Unit editing ", kTexts,
                               "Global unit editing"};

// Down each player's column, then on to the top of the next; one ring from 16 back to 1.
// clang-format off
constexpr EntryField kFields[] = {
    // id, column, row, picture, range of
    {{1, 36, 14, "#####"}, unit::ExperienceLevel},
    {{2, 36, 15, "###"}, unit::ExperienceBar},
    {{3, 36, 16, "###"}, unit::Entrenchment},
    {{4, 36, 17, "##"}, unit::CurrentStrength},
    {{5, 42, 14, "#####"}, unit::ExperienceLevel},
    {{6, 42, 15, "###"}, unit::ExperienceBar},
    {{7, 42, 16, "###"}, unit::Entrenchment},
    {{8, 42, 17, "##"}, unit::CurrentStrength},
    {{9, 48, 14, "#####"}, unit::ExperienceLevel},
    {{10, 48, 15, "###"}, unit::ExperienceBar},
    {{11, 48, 16, "###"}, unit::Entrenchment},
    {{12, 48, 17, "##"}, unit::CurrentStrength},
    {{13, 54, 14, "#####"}, unit::ExperienceLevel},
    {{14, 54, 15, "###"}, unit::ExperienceBar},
    {{15, 54, 16, "###"}, unit::Entrenchment},
    {{16, 54, 17, "##"}, unit::CurrentStrength},
};
// clang-format on

FieldValue EntryOf(GlobalSettingsByPlayer& settings, int id) {
  // Four ids make a column: id 7 gives (7 - 1) / 4 = 1, the settings of P2, and (7 - 1) % 4 = 2,
  // their entrenchment.
  GlobalUnitSettings& column = settings[static_cast<std::size_t>((id - 1) / 4)];
  // The cases follow the order of rows 14 to 17 in kFields; changing one without the other would
  // store a value under the wrong setting.
  switch ((id - 1) % 4) {
    case 0: return FieldValue::Word(column.experience_level);
    case 1: return FieldValue::Byte(column.experience_bar);
    case 2: return FieldValue::Byte(column.entrenchment);
    default: return FieldValue::Byte(column.strength);
  }
}
}  // namespace

void GlobalUnitEditing(App& app) {
  RunFormTool(app, kWindow, kFields, EntryOf, ApplyGlobalSettings);
}

}  // namespace scn
