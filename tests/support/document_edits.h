#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "document/scenario_document.h"

namespace scn::test {

// The tests' one way to set a document up by hand, as a fixture needs it before the program
// runs: its records, whether a scenario is loaded and from which work file, the bytes past the
// units, the state a load or a save leaves. Nothing done here is a step of the history; a test
// that changes the document as a user would goes through EditDocument or the editors.
struct DocumentSetup {
  static ScenarioRecords& Records(ScenarioDocument& doc) { return doc.records_; }
  static void SetLoaded(ScenarioDocument& doc, bool loaded) { doc.load_status_ = loaded ? 0 : 1; }
  static void SetFileName(ScenarioDocument& doc, std::string path) { doc.file_name_ = std::move(path); }
  static void SetTail(ScenarioDocument& doc, SharedBytes tail) { doc.tail_ = std::move(tail); }
  static void MarkSaved(ScenarioDocument& doc) { doc.MarkSaved(); }
  static void Hold(ScenarioDocument& doc, const ScenarioImage& image, SharedBytes tail) {
    doc.Hold(image, std::move(tail));
  }
};

inline ScenarioRecords& Records(ScenarioDocument& doc) { return DocumentSetup::Records(doc); }
inline const ScenarioRecords& Records(const ScenarioDocument& doc) { return doc.Records(); }
// A scenario loaded (load status 0) or none, without a file read.
inline void SetLoaded(ScenarioDocument& doc, bool loaded = true) { DocumentSetup::SetLoaded(doc, loaded); }
inline void SetFileName(ScenarioDocument& doc, std::string path) { DocumentSetup::SetFileName(doc, std::move(path)); }
inline void SetTail(ScenarioDocument& doc, SharedBytes tail) { DocumentSetup::SetTail(doc, std::move(tail)); }
// The records and the tail as they now stand are those of the work file.
inline void MarkSaved(ScenarioDocument& doc) { DocumentSetup::MarkSaved(doc); }
// `image` in the document as a load leaves it (the load status and the work file aside).
inline void HoldScenario(ScenarioDocument& doc, const ScenarioImage& image, SharedBytes tail = {}) {
  DocumentSetup::Hold(doc, image, std::move(tail));
}

// A test's change of the document made as an editor makes one, through the document: `change`
// works on a draft of its records (and `tail`, when given, becomes the bytes past them), and the
// document takes the draft as one undo step named `step`. True when a step was recorded.
inline bool EditDocument(ScenarioDocument& doc, const std::function<void(ScenarioRecords&)>& change,
                         std::string step = "Test change", std::optional<SharedBytes> tail = std::nullopt) {
  auto draft = std::make_unique<ScenarioRecords>(doc.Records());
  change(*draft);
  return doc.EditScenario(*draft, tail ? *tail : doc.Tail(), std::move(step));
}

// The units in use of `records`, as the bulk rules take them.
inline std::span<UnitRecord> UnitsInUse(ScenarioRecords& records) {
  return std::span(records.units).first(static_cast<std::size_t>(records.UnitsInUse()));
}

}  // namespace scn::test
