/*
 * Lets a bulk change work on copies of the units, so the document sees one edit, and only if some
 * record differs.
 */
#include "editors/units/unit_steps.h"

#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace scn {

void EditUnitsInOneStep(App& app, std::string_view what, const std::function<void(std::span<UnitRecord>)>& change) {
  const ScenarioDocument& doc = app.doc;
  const auto in_use = std::span(doc.Records().units).first(static_cast<std::size_t>(doc.UnitsInUse()));
  std::vector<UnitRecord> draft(in_use.begin(), in_use.end());
  // The change gets a span, so it can alter records but not their number; the comparison below
  // needs equal lengths.
  change(draft);
  // Adds 1 for each unit that differs from its original.
  const int changed = std::inner_product(draft.begin(), draft.end(), in_use.begin(), 0, std::plus<>(),
                                         [](const UnitRecord& a, const UnitRecord& b) { return a == b ? 0 : 1; });
  if (changed == 0) return;
  const std::string units = changed == 1 ? " unit" : " units";
  app.doc.EditRecords({BlockId::kUnits, 0}, BytesOf(draft.data(), draft.size()),
                      std::string(what) + ": " + std::to_string(changed) + units);
}

}  // namespace scn
