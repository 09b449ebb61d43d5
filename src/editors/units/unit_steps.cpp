#include "editors/units/unit_steps.h"

#include <algorithm>
#include <string>
#include <vector>

namespace scn {

void EditUnitsInOneStep(App& app, std::string_view what, const std::function<void(std::span<UnitRecord>)>& change) {
  const ScenarioDocument& doc = app.doc;
  const auto in_use = std::span(doc.units).first(static_cast<std::size_t>(doc.UnitsInUse()));
  std::vector<UnitRecord> draft(in_use.begin(), in_use.end());
  change(draft);
  const auto changed = std::ranges::count_if(draft, [&, n = std::size_t{0}](const UnitRecord& u) mutable {
    return !(u == in_use[n++]);
  });
  if (changed == 0) return;
  const std::string units = changed == 1 ? " unit" : " units";
  app.doc.EditRecords({BlockId::kUnits, 0}, BytesOf(draft.data(), draft.size()),
                      std::string(what) + ": " + std::to_string(changed) + units);
}

}  // namespace scn
