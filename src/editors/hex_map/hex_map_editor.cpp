/*
 * Runs the hex map editor: the terrain preview and panel are drawn, a copy of the unmarked map
 * area is taken, the marks go on top, and a loop then handles one key at a time until Esc. The
 * cursor exists only while a key is awaited, so edits and redraws work on a screen without it.
 */
#include "editors/hex_map/hex_map_editor.h"

#include <algorithm>

#include "editors/hex_map/country_code_list.h"
#include "editors/hex_map/hex_cursor.h"
#include "editors/hex_map/hex_edit_form.h"
#include "editors/hex_map/hex_info_panel.h"
#include "editors/hex_map/hex_marks.h"
#include "editors/hex_map/map_area_cells.h"
#include "editors/hex_map/map_preview.h"
#include "editors/hex_map/map_screen.h"
#include "editors/undo_keys.h"

namespace scn {

namespace {

struct Position {
  int x = 1, y = 1;
};

// Everything but the marks.
void DrawEditorScreen(App& app) {
  DrawMapEditorFrame(app.screen, " Edit Hex map data ", " ESC:Exit  F1:Change  F10:Use ");
  DrawMapPreview(app, true);
  DrawHexPanel(app.screen);
}

// The cursor is lifted when this returns; left in place, its block would be taken by DrawHexMarks
// for the hex's terrain character.
KeyCode AwaitKeyOverHex(App& app, Position at) {
  HexCursor cursor(app.screen, HexScreenColumn(at.x), HexScreenRow(at.y));
  ShowHexInfo(app, at.x, at.y);
  return KeyAfterNote(app);
}

struct Step {
  KeyCode key;
  int dx, dy;
};
constexpr Step kSteps[] = {{key::Up, 0, -1}, {key::Down, 0, 1}, {key::Left, -1, 0}, {key::Right, 1, 0}};

Position Moved(Position at, KeyCode key) {
  for (const Step& step : kSteps)
    if (step.key == key) {
      // Moves stop at the edge: Right at x = 45 gives 46, clamped back to 45.
      at.x = std::clamp(at.x + step.dx, 1, kMapColumns);
      at.y = std::clamp(at.y + step.dy, 1, kMapRows);
    }
  return at;
}

// An undo or redo may take marks away, which a pass of the marks never does: they are drawn
// anew over the terrain as it was before any marks.
void CursorLoop(App& app, const MapAreaCells& unmarked) {
  Position at;
  for (;;) {
    const KeyCode key = AwaitKeyOverHex(app, at);
    if (key == key::Esc) return;
    if (UndoOrRedo(app, key)) {
      unmarked.PutBack(app.screen);
      DrawHexMarks(app);
    }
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
  RunOnMapScreen(app, [&app] {
    DrawEditorScreen(app);
    // Must be taken after the terrain and before the marks, or PutBack would bring old marks back.
    const MapAreaCells unmarked(app.screen);
    DrawHexMarks(app);
    CursorLoop(app, unmarked);
  });
}

}  // namespace scn
