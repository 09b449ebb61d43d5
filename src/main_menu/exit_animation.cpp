#include "main_menu/command_loop.h"

namespace scn {

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr int kWhite = 15, kYellow = 14, kBlack = 0;
constexpr int kRows = 25;
// The wipe pauses before each of its 1,000 cells, the original's 19,999 empty loop steps: about
// a tenth of a millisecond on a PC of its day, so the whole wipe is a tenth of a second. The 25
// pauses of a step are taken as one; a terminal could not show them apart.
constexpr microseconds kWipeCellPause{100};
constexpr milliseconds kBarPause{20};
constexpr milliseconds kRunPause{15};

// Each stage is true when a key ended it.
bool Wipe(UiContext& ui) {
  for (int i = 1; i <= 40; ++i) {
    if (ui.Pause(kRows * kWipeCellPause)) return true;
    for (int j = 1; j <= kRows; ++j) {
      ui.screen.WriteAt(i, j, kWhite, kBlack, " ");
      ui.screen.WriteAt(81 - i, 26 - j, kWhite, kBlack, " ");
    }
  }
  return false;
}

bool CloseBars(UiContext& ui) {
  TextScreen& s = ui.screen;
  for (int j = 1; j <= 12; ++j) {
    if (ui.Pause(kBarPause)) return true;
    s.WriteAt(40, j, kWhite, kBlack, "\xBA");
    if (j > 1) s.WriteAt(40, j - 1, kWhite, kBlack, " ");
    s.WriteAt(40, 25 - j, kWhite, kBlack, "\xBA");
    s.WriteAt(40, 26 - j, kWhite, kBlack, " ");
  }
  s.WriteAt(40, 13, kWhite, kBlack, " ");
  s.WriteAt(40, 12, kWhite, kBlack, "\xF8");
  return false;
}

bool RunSign(UiContext& ui) {
  for (int l = 1; l <= 80; ++l) {
    if (ui.Pause(kRunPause)) return true;
    ui.screen.WriteAt(l, 12, kYellow, kBlack, "\xEC");
    if (l > 1) ui.screen.WriteAt(l - 1, 12, kYellow, kBlack, " ");
  }
  return false;
}

}  // namespace

// A key pressed meanwhile ends the animation at once, where it ends anyway: a cleared screen.
void ExitAnimation(UiContext& ui) {
  [[maybe_unused]] const bool cut_short = Wipe(ui) || CloseBars(ui) || RunSign(ui);
  ui.screen.Clear();
  ui.Present();
}

}  // namespace scn
