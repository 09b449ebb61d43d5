// Shows the key codes the console's keys and mouse give, as the program sees them: the codes
// so far on row 3, the newest last. Ctrl-D ends it. The end-to-end key test drives it, and it
// is handy on a terminal whose keys misbehave.
#include <memory>
#include <string>

#include "consoles/platform_console.h"
#include "format/pc_colors.h"
#include "screen/text_screen.h"

int main() {
  constexpr scn::KeyCode kCtrlD = 4;
  const std::unique_ptr<scn::Console> console = scn::OpenPlatformConsole(true);
  scn::TextScreen screen;
  screen.WriteAt(1, 1, scn::kWhite, scn::kBlue, "Key codes (Ctrl-D ends):");
  std::string codes;
  for (;;) {
    const scn::KeyCode key = console->GetKey(screen);
    if (key == kCtrlD) return 0;
    codes += std::to_string(key) + " ";
    if (codes.size() > 80) codes.erase(0, codes.find(' ', codes.size() - 80) + 1);
    screen.WriteAt(1, 3, scn::kYellow, scn::kBlack, codes + std::string(80 - codes.size(), ' '));
  }
}
