#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "document/scenario_document.h"

namespace scn::test {

// A test's change of the document made as an editor makes one, through the document: `change`
// works on a draft of its records (and `tail`, when given, becomes the bytes past them), and the
// document takes the draft as one undo step named `step`. True when a step was recorded.
inline bool EditDocument(ScenarioDocument& doc, const std::function<void(ScenarioRecords&)>& change,
                         std::string step = "Test change", std::optional<SharedBytes> tail = std::nullopt) {
  auto draft = std::make_unique<ScenarioRecords>(doc);
  change(*draft);
  return doc.EditScenario(*draft, tail ? *tail : doc.tail, std::move(step));
}

// The units in use of `records`, as the bulk rules take them.
inline std::span<UnitRecord> UnitsInUse(ScenarioRecords& records) {
  return std::span(records.units).first(static_cast<std::size_t>(records.UnitsInUse()));
}

}  // namespace scn::test
