/*
 * Shows a window that explains the tool and waits for a decision, as there are no entries to fill
 * in. F10 seeds a generator and passes the units through FitExperience as one step, while Esc
 * leaves them as they are. Either way the saved screen comes back last.
 */
#include <chrono>

#include "editors/units/bulk_rules.h"
#include "editors/units/bulk_tools.h"
#include "format/pc_colors.h"
#include "editors/units/bulk_window.h"
#include "editors/units/unit_steps.h"

namespace scn {

namespace {
constexpr ScreenText kTexts[] = {
    {14, 12, kYellow, kBlue, "This will fit the Experinice to match the bars of all"},
    {14, 13, kYellow, kBlue, "units, in a random way. This is so the a units actual"},
    {14, 14, kYellow, kBlue, "can get more experinice, during a battle."},
    {14, 15, kYellow, kBlue, "Ex. a unit with 3 bars will get a random experinice"},
    {14, 16, kYellow, kBlue, "number between 300-399."},
};
constexpr ToolWindow kWindow{12, 10, 68, 18, " Fit Bar/Experince ", kTexts,
                               "Fit experience to bars"};

// A new seed on every use, so each run gives a new spread; tests fix it through the app.
std::uint32_t FreshSeed(const App& app) {
  if (app.random_seed) return app.random_seed();
  // Only the low 32 bits of the tick count are kept, the part that differs between runs.
  return static_cast<std::uint32_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

KeyCode WaitForDoItOrReturn(App& app) {
  for (;;) {
    const KeyCode k = app.GetKey();
    if (k == key::F10 || k == key::Esc) return k;
  }
}
}  // namespace

void FitExperienceToBars(App& app) {
  OpenToolWindow(app, kWindow);
  if (WaitForDoItOrReturn(app) == key::F10) {
    // One generator serves the whole run; seeding it per unit could give many units the same draw.
    std::mt19937 generator(FreshSeed(app));
    EditUnitsInOneStep(app, kWindow.step, [&](std::span<UnitRecord> units) { FitExperience(units, generator); });
  }
  CloseToolWindow(app);
}

}  // namespace scn
