/*
 * Draws the window of a bulk tool and takes it away again; the two calls must come in pairs, since
 * the close restores what the open saved.
 */
#include "editors/units/bulk_window.h"

#include "format/pc_colors.h"

namespace scn {

namespace {
// Not slot 4, which RunOnMapScreen still holds while a tool is open.
constexpr int kToolSlot = 6;
}  // namespace

void OpenToolWindow(App& app, const ToolWindow& window) {
  app.screen.SaveScreen(kToolSlot);
  ShadowedWindow(app.screen, window.left, window.top, window.right, window.bottom, kWhite, kBlue);
  app.screen.WriteCentred(window.top, kWhite, kBlue, window.title);
  app.screen.WriteCentred(window.bottom, kWhite, kBlue, kDoItFooter);
  WriteTexts(app.screen, window.texts);
}

void CloseToolWindow(App& app) {
  app.screen.HideCursor();
  app.screen.RestoreScreen(kToolSlot);
}

}  // namespace scn
