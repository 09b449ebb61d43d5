/*
 * Wraps a bulk change of units in one undo step by comparing the units before and after it.
 */
#include "editors/units/unit_steps.h"

#include <functional>
#include <numeric>
#include <string>

namespace scn {

void RecordUnitsStep(App& app, std::string_view what, const std::function<void()>& change) {
  // Needs a full copy, since the change edits the records in place.
  const auto before = app.doc.units;
  change();
  // Adds 1 for each differing pair, so a unit edited twice counts once.
  const auto changed = std::inner_product(
      before.begin(), before.end(), app.doc.units.begin(), 0, std::plus<>(),
      [](const UnitRecord& a, const UnitRecord& b) { return a == b ? 0 : 1; });
  const std::string units = changed == 1 ? " unit" : " units";
  app.doc.history.Record(app.doc, std::string(what) + ": " + std::to_string(changed) + units);
}

}  // namespace scn
