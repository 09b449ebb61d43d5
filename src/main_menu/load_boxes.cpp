/*
 * Shows what a load found wrong with the unit count. Both boxes share one red frame and differ
 * only in the four lines they put in it.
 */
#include "main_menu/load_boxes.h"

#include <string>

#include "format/pc_colors.h"
#include "screen/message_box.h"

namespace scn {

namespace {
// The arguments fill screen rows 9 to 12, between the title on row 8 and the Esc line on row 13.
MessageBox LoadBox(std::string l9, std::string l10, std::string l11, std::string l12) {
  return {20, 8, 59, 13, kWhite, kRed,
          {{8, kWhite, kRed, " ERROR ! "},
           {9, kYellow, kRed, std::move(l9)},
           {10, kYellow, kRed, std::move(l10)},
           {11, kYellow, kRed, std::move(l11)},
           {12, kYellow, kRed, std::move(l12)},
           {13, kWhite, kRed, " ESC : Continue "}}};
}
}  // namespace

void ShowTooManyUnitsBox(UiContext& ui, int total) {
  ShowMessageBox(ui, LoadBox("Too many units in the scenario !", "There can max be 334 (ZOK editor)",
                             "The header says : " + std::to_string(total),
                             "I will only read 399 of them."));
}

void ShowCountMismatchBox(UiContext& ui, int read, unsigned total) {
  // With 120 in the header and 118 units counted, the box names both numbers and says that 118 are
  // read.
  ShowMessageBox(ui, LoadBox("Header does not match counted units.",
                             "Header says : " + std::to_string(total),
                             "Counted units : " + std::to_string(read),
                             "I will read " + std::to_string(read) + " of them."));
}

}  // namespace scn
