#include "editors/units/unit_editor.h"

#include "editors/hex_map/map_preview.h"
#include "editors/hex_map/map_area_cells.h"
#include "editors/hex_map/map_screen.h"
#include "editors/undo_keys.h"
#include "format/pc_colors.h"
#include "screen/pc/colour_sets.h"
#include "screen/window.h"
#include "editors/units/bulk_rules.h"
#include "editors/units/bulk_tools.h"
#include "editors/units/unit_form.h"
#include "editors/units/unit_info_panel.h"
#include "editors/units/unit_positions.h"
#include "editors/units/unit_steps.h"

namespace scn {

namespace {
constexpr std::uint8_t kCursorMark = 178;  // the dark shade block
constexpr std::uint8_t kCursorLook = Attr(kYellow, kBlack) | kBlinkBit;

constexpr ScreenText kLegend[] = {
    {5, 45, kGreen, kBlue, "Not recomend to change."},
    {5, 46, kLightGrey, kBlue, "Unknown."},
    {5, 47, kWhite, kBlue, "Change freely."},
    {5, 48, kYellow, kBlue, "* information only, does not change unit."},
};

void DrawEditorScreen(App& app) {
  TextScreen& s = app.screen;
  DrawMapEditorFrame(s, " Edit Unit data ", " ESC:Exit F9:Keys ");
  WriteTexts(s, kLegend);
  DrawMapPreview(app, false);
  WriteUnitPanelLabels(s);
}

// Shows the blinking mark on the unit's hex while waiting, then gives the hex its character back
// in the look of a unit's hex, also with no units (entry 1 shown): so it stands while a window
// opened by the key is open.
KeyCode WaitForKeyOnUnit(App& app, const UnitRecord& unit) {
  const auto cell = UnitMapCell(unit);
  if (!cell) return KeyAfterNote(app);
  const Cell under = app.screen.At(cell->column, cell->row);
  app.screen.SetCell(cell->column, cell->row, Cell{kCursorMark, kCursorLook});
  const KeyCode key = KeyAfterNote(app);
  app.screen.SetCell(cell->column, cell->row, under);
  MarkUnitCell(app.screen, *cell);
  return key;
}

struct UnitKey {
  KeyCode key;
  void (*run)(App& app, int& current);
};

constexpr UnitKey kUnitKeys[] = {
    {key::Up, [](App&, int& current) { --current; }},
    {key::Down, [](App&, int& current) { ++current; }},
    {key::F1, [](App& app, int& current) { EditUnitRecord(app, current); }},
    {key::F2, [](App& app, int&) { ShowUnitEditorHelp(app); }},
    {key::F3, [](App& app, int&) { GlobalUnitEditing(app); }},
    {key::F4, [](App& app, int&) { FitExperienceToBars(app); }},
    {key::F5, [](App& app, int&) { SwitchUnitCodes(app); }},
    {key::F9, [](App& app, int&) { ShowUnitEditorKeys(app); }},
};

void RunUnitKey(App& app, KeyCode key, int& current) {
  for (const UnitKey& k : kUnitKeys)
    if (k.key == key) k.run(app, current);
}

// The unit shown: one of the units in use, and never below 1 (entry 1 is shown with no units).
int ClampCurrentUnit(int current, int units_in_use) {
  if (current > units_in_use) current = units_in_use;
  return current < 1 ? 1 : current;
}

// An undo or redo may move units: the marks are drawn anew over the terrain as it was before any.
void BrowseUnits(App& app, const MapAreaCells& unmarked) {
  int current = 1;
  for (;;) {
    ShowUnitInfo(app.screen, app.doc.Unit(current));
    const KeyCode key = WaitForKeyOnUnit(app, app.doc.Unit(current));
    if (UndoOrRedo(app, key)) {
      unmarked.PutBack(app.screen);
      MarkUnitHexes(app.doc, app.screen);
    }
    RunUnitKey(app, key, current);
    current = ClampCurrentUnit(current, app.doc.UnitsInUse());
    if (key == key::Esc) return;
  }
}
}  // namespace

void EditUnitData(App& app) {
  RunOnMapScreen(app, [&app] {
    DrawEditorScreen(app);
    const MapAreaCells unmarked(app.screen);
    EditUnitsInOneStep(app, "Unit positions", RepairUnitPositions);
    MarkUnitHexes(app.doc, app.screen);
    BrowseUnits(app, unmarked);
  });
}

}  // namespace scn
