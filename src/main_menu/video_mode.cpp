/*
 * Both calls set 25 lines; only the restoring one also presents the screen.
 */
#include "main_menu/video_mode.h"

namespace scn {

void SaveVideoMode(UiContext& ui) {
  ui.screen.SetLines25();
  ui.screen.HideCursor();
}

void RestoreVideoMode(UiContext& ui) {
  ui.screen.SetLines25();
  ui.screen.NormalCursor();
  ui.Present();
}

}  // namespace scn
