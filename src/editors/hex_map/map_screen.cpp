/*
 * Sets up and takes down the 50-line screen around a map editor. The frame's inside is 45 by 40
 * cells, one for each hex.
 */
#include "editors/hex_map/map_screen.h"

#include "editors/must_load_box.h"
#include "format/pc_colors.h"
#include "screen/window.h"

namespace scn {

namespace {
constexpr int kMapEditorSlot = 4;
}  // namespace

void DrawMapEditorFrame(TextScreen& screen, std::string_view title, std::string_view keys) {
  ShadowedWindow(screen, 1, 1, 80, 50, kWhite, kBlue);
  screen.WriteCentred(1, kWhite, kBlue, title);
  screen.WriteCentred(50, kWhite, kBlue, keys);
  screen.DrawBox(3, 3, 49, 44, kWhite, kBlue, 1);
}

void RunOnMapScreen(App& app, const std::function<void()>& run) {
  if (!ScenarioLoadedOrSaySo(app)) return;
  app.screen.SaveScreen(kMapEditorSlot);
  app.screen.SetLines50();
  app.screen.HideCursor();
  run();
  // Back to 25 lines before restoring, because the saved screen was taken in that mode.
  app.screen.SetLines25();
  app.screen.RestoreScreen(kMapEditorSlot);
}

}  // namespace scn
