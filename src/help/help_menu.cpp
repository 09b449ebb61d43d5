#include "help/help_menu.h"

namespace scn {

void ShowHelpMenu(App&) {}  // placeholder until the help pages are built

}  // namespace scn
