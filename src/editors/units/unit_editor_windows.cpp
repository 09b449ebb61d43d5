/*
 * Builds the two message boxes of the unit editor, the F2 help note and the F9 key list, and hands
 * each to ShowMessageBox. In both, the title lies on the top frame row and the Esc hint on the
 * bottom one, with the text on the rows between.
 */
#include "screen/message_box.h"
#include "editors/units/unit_editor.h"
#include "format/pc_colors.h"

namespace scn {

namespace {
// Passed by the key list alone; the help note names no slot.
constexpr int kKeysSlot = 6;

// Rows 11 to 17 fill the key box, whose frame is on rows 10 and 18, so another key needs a taller
// box.
constexpr ScreenText kKeyLines[] = {
    {27, 11, kYellow, kBlue, "F1 : Edit a unit."},
    {27, 12, kYellow, kBlue, "F2 : Help."},
    {27, 13, kYellow, kBlue, "F3 : Global editing."},
    {27, 14, kYellow, kBlue, "F4 : Fit bar/experince."},
    {27, 15, kYellow, kBlue, "F5 : Switch unit."},
    {27, 16, kYellow, kBlue, "F9 : This screen."},
    {27, 17, kYellow, kBlue, "F10: Use changes."},
};
}  // namespace

void ShowUnitEditorHelp(App& app) {
  ShowMessageBox(app, {20, 8, 59, 15, kWhite, kBlue,
                       {{8, kWhite, kBlue, " Help "},
                        {9, kYellow, kBlue, "When you edit the units (F1), you"},
                        {10, kYellow, kBlue, "can press F2 at anytime, to get at"},
                        {11, kYellow, kBlue, "little help on the subject."},
                        {12, kYellow, kBlue, "* this is a informational value only."},
                        {13, kYellow, kBlue, "The actual data used is taken from"},
                        {14, kYellow, kBlue, "the equipment file (*.EQP)"},
                        {15, kWhite, kBlue, " ESC : Return "}}});
}

void ShowUnitEditorKeys(App& app) {
  ShowMessageBox(app, {25, 10, 55, 18, kWhite, kBlue,
                       {{10, kWhite, kBlue, " Keys "}, {18, kWhite, kBlue, " ESC:Return "}},
                       kKeyLines, kKeysSlot});
}

}  // namespace scn
