/*
 * Runs the map editing screen for a loaded scenario; without one it shows a message box and
 * leaves. The screen is drawn once, then a loop waits for a key over the current hex and acts on
 * it until Esc. The position lives only in that loop, so each visit starts at column 1, row 1.
 */
#include "hexmap/hex_map_editor.h"

#include <algorithm>

#include "hexmap/country_code_list.h"
#include "hexmap/hex_cursor.h"
#include "hexmap/hex_edit_form.h"
#include "hexmap/hex_info_panel.h"
#include "hexmap/hex_marks.h"
#include "hexmap/map_preview.h"
#include "ui/message_box.h"
#include "ui/window.h"

namespace scn {

namespace {
constexpr int kWhite = 15, kBlue = 1;
constexpr int kEditorSlot = 4;

struct Position {
  int x = 1, y = 1;
};

void DrawEditorScreen(App& app) {
  TextScreen& s = app.screen;
  ShadowedWindow(s, 1, 1, 80, 50, kWhite, kBlue);
  s.WriteCentred(1, kWhite, kBlue, " Edit Hex map data ");
  s.WriteCentred(50, kWhite, kBlue, " ESC:Exit  F1:Change  F10:Use ");
  s.DrawBox(3, 3, 49, 44, kWhite, kBlue, 1);
  DrawMapPreview(app, true);
  DrawHexPanel(s);
  DrawHexMarks(app);
}

// The cursor object lives until the key has arrived, and each wait makes a new one at the current
// hex.
KeyCode AwaitKeyOverHex(App& app, Position at) {
  HexCursor cursor(app.screen, HexScreenColumn(at.x), HexScreenRow(at.y));
  ShowHexInfo(app, at.x, at.y);
  return app.GetKey();
}

struct Step {
  KeyCode key;
  int dx, dy;
};
constexpr Step kSteps[] = {{key::Up, 0, -1}, {key::Down, 0, 1}, {key::Left, -1, 0}, {key::Right, 1, 0}};

// Clamping keeps the position on the map: Left at x = 1 gives 0, which becomes 1 again. Keys
// without a step return it unchanged, so F1 and F2 can pass through here.
Position Moved(Position at, KeyCode key) {
  for (const Step& step : kSteps)
    if (step.key == key) {
      at.x = std::clamp(at.x + step.dx, 1, kMapColumns);
      at.y = std::clamp(at.y + step.dy, 1, kMapRows);
    }
  return at;
}

void CursorLoop(App& app) {
  Position at;
  for (;;) {
    const KeyCode key = AwaitKeyOverHex(app, at);
    if (key == key::Esc) return;
    if (key == key::F2) ShowCountryCodeList(app);
    if (key == key::F1) {
      EditHexCell(app, at.x, at.y);
      DrawHexMarks(app);
    }
    at = Moved(at, key);
  }
}
}  // namespace

void EditHexMap(App& app) {
  if (!app.doc.Loaded()) {
    ShowMustLoadBox(app);
    return;
  }
  // Saved before the switch to 50 lines and restored after the return to 25, so the copy goes back
  // into the layout it came from.
  app.screen.SaveScreen(kEditorSlot);
  app.screen.SetLines50();
  app.screen.HideCursor();
  DrawEditorScreen(app);
  CursorLoop(app);
  app.screen.SetLines25();
  app.screen.RestoreScreen(kEditorSlot);
}

}  // namespace scn
