// Shows the key codes the terminal's keys and mouse give, as the program sees them: the codes
// so far on row 3, the newest last. Ctrl-D ends it. The end-to-end key test drives it, and it
// is handy on a terminal whose keys misbehave.
#include <string>

#include "consoles/terminal/ncurses_console.h"
#include "format/pc_colors.h"
#include "screen/text_screen.h"

int main() {
  constexpr scn::KeyCode kCtrlD = 4;
  scn::NcursesConsole console;
  scn::TextScreen screen;
  screen.WriteAt(1, 1, scn::kWhite, scn::kBlue, "Key codes (Ctrl-D ends):");
  std::string codes;
  for (;;) {
    const scn::KeyCode key = console.GetKey(screen);
    if (key == kCtrlD) return 0;
    codes += std::to_string(key) + " ";
    if (codes.size() > 80) codes.erase(0, codes.find(' ', codes.size() - 80) + 1);
    screen.WriteAt(1, 3, scn::kYellow, scn::kBlack, codes + std::string(80 - codes.size(), ' '));
  }
}
