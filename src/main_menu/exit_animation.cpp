#include "main_menu/command_loop.h"

#include "format/pc_colors.h"

namespace scn {

namespace {
// The wipe pauses once per step (a column from each side), not once per cell: 40 steps of
// 25 ms make a one-second sweep, and the whole animation lasts about 2.4 seconds.
constexpr int kWipeStepMs = 25;
}  // namespace

void ExitAnimation(UiContext& ui) {
  TextScreen& s = ui.screen;
  for (int i = 1; i <= 40; ++i) {
    ui.Pause(kWipeStepMs);
    for (int j = 1; j <= 25; ++j) {
      s.WriteAt(i, j, kWhite, kBlack, " ");
      s.WriteAt(81 - i, 26 - j, kWhite, kBlack, " ");
    }
  }
  for (int j = 1; j <= 12; ++j) {
    ui.Pause(20);
    s.WriteAt(40, j, kWhite, kBlack, "\xBA");
    if (j > 1) s.WriteAt(40, j - 1, kWhite, kBlack, " ");
    s.WriteAt(40, 25 - j, kWhite, kBlack, "\xBA");
    s.WriteAt(40, 26 - j, kWhite, kBlack, " ");
  }
  s.WriteAt(40, 13, kWhite, kBlack, " ");
  s.WriteAt(40, 12, kWhite, kBlack, "\xF8");
  for (int l = 1; l <= 80; ++l) {
    ui.Pause(15);
    s.WriteAt(l, 12, kYellow, kBlack, "\xEC");
    if (l > 1) s.WriteAt(l - 1, 12, kYellow, kBlack, " ");
  }
  s.Clear();
  ui.Present();
}

}  // namespace scn
