#include "editors/units/unit_positions.h"

#include <gtest/gtest.h>

#include "consoles/scripted/scripted_console.h"
#include "editors/units/bulk_rules.h"
#include "support/document_edits.h"
#include "editors/units/unit_steps.h"

namespace scn {
namespace {

TEST(RepairUnitPosition, FourRulesByDeployedValue) {
  struct Case {
    unsigned deployed, x, y, want_x, want_y;
  };
  const Case cases[] = {
      {2, 60, 45, 44, 39},  // deployed: pulled to the nearest edge
      {1, 60, 45, 0, 0},    // not deployed: to column and row 0
      {0, 60, 45, 0, 0},
      {3, 60, 45, 60, 45},  // other values are left alone
      {255, 65535, 65535, 65535, 65535},
      {2, 44, 39, 44, 39},  // on the map: untouched
      {1, 44, 39, 44, 39},
      {2, 45, 10, 44, 10},  // one coordinate at a time
      {2, 10, 40, 10, 39},
      {1, 45, 39, 0, 39},
      {0, 12, 40, 12, 0},
      {2, 65535, 0, 44, 0},
  };
  for (const Case& c : cases) {
    UnitRecord u;
    u.Set(unit::UnitDeployed, c.deployed);
    u.Set(unit::HexPositionX, c.x);
    u.Set(unit::HexPositionY, c.y);
    UnitRecord want = u;
    want.Set(unit::HexPositionX, c.want_x);
    want.Set(unit::HexPositionY, c.want_y);
    RepairUnitPosition(u);
    EXPECT_EQ(u, want) << "D=" << c.deployed << " x=" << c.x << " y=" << c.y;
  }
}

// On opening, the unit editor repairs the units in use as one step and marks their hexes.
TEST(UnitPositionRepair, RepairsUnitsInUseAsOneStepAndMarksTheirHexesOnly) {
  ScriptedConsole console;
  App app{console};
  ScenarioDocument& doc = app.doc;
  test::Records(doc).unit_count = 3;
  auto place = [&](int n, unsigned x, unsigned y, unsigned d) {
    test::Records(doc).Unit(n).Set(unit::HexPositionX, x);
    test::Records(doc).Unit(n).Set(unit::HexPositionY, y);
    test::Records(doc).Unit(n).Set(unit::UnitDeployed, d);
  };
  place(1, 60, 45, 2);
  place(2, 5, 6, 1);
  place(3, 60, 45, 3);   // off the map and never repaired: no mark anywhere
  place(4, 70, 70, 2);   // beyond UnitCount: untouched
  TextScreen& screen = app.screen;
  screen.SetLines50();
  screen.WriteAt(9, 10, 15, 2, "o");
  const TextScreen before = screen;
  EditUnitsInOneStep(app, "Unit positions", RepairUnitPositions);
  MarkUnitHexes(doc, screen);

  EXPECT_EQ(doc.Unit(1).Get(unit::HexPositionX), 44u);
  EXPECT_EQ(doc.Unit(1).Get(unit::HexPositionY), 39u);
  EXPECT_EQ(doc.Unit(3).Get(unit::HexPositionX), 60u);
  EXPECT_EQ(doc.Unit(4).Get(unit::HexPositionX), 70u);
  TextScreen want = before;
  want.WriteRawAt(48, 43, Attr(15, 0), " ");
  want.WriteRawAt(9, 10, Attr(15, 0), "o");  // the terrain character stays, white on black
  EXPECT_TRUE(screen.SameView(want));

  EXPECT_EQ(doc.Undo(), "Unit positions: 1 unit");
  EXPECT_EQ(doc.Unit(1).Get(unit::HexPositionX), 60u);
  EditUnitsInOneStep(app, "Nothing to repair", [](std::span<UnitRecord>) {});
  EXPECT_EQ(doc.History().UndoableSteps(), 0u);
}

}  // namespace
}  // namespace scn
