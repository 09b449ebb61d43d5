// The edit history on a full scenario of 400 units: undo and redo of one 400-unit tool run, the
// cost of an edit of one field through the document, and what 1,000 steps of each kind hold in
// memory. Every change goes through the document as the editors make it.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "document/scenario_document.h"
#include "support/document_edits.h"
#include "editors/units/bulk_rules.h"

namespace {

using scn::ScenarioDocument;

std::unique_ptr<ScenarioDocument> FullDocument() {
  auto doc = std::make_unique<ScenarioDocument>();
  scn::test::SetLoaded(*doc);
  scn::test::Records(*doc).unit_count = scn::kMaxUnits;
  for (int n = 1; n <= scn::kMaxUnits; ++n) {
    scn::UnitRecord& u = scn::test::Records(*doc).Unit(n);
    for (std::size_t i = 0; i < u.bytes.size(); ++i) u.bytes[i] = static_cast<std::uint8_t>(n * 7 + i);
    u.Set(scn::unit::Player, static_cast<unsigned>(n % 4));
    u.Set(scn::unit::ExperienceLevel, 0);
    u.Set(scn::unit::ExperienceBar, 0);
    u.Set(scn::unit::Entrenchment, 0);
    u.Set(scn::unit::CurrentStrength, 10);
    u.Set(scn::unit::UnitCode, 0);
  }
  return doc;
}

// The largest change a tool makes: global editing giving all six bytes of its stats to every
// unit, each run other values than the run before.
void GlobalEditing(std::span<scn::UnitRecord> units, int round) {
  for (scn::UnitRecord& u : units) {
    u.Set(scn::unit::ExperienceLevel, 0);
    u.Set(scn::unit::ExperienceBar, 0);
    u.Set(scn::unit::Entrenchment, 0);
    u.Set(scn::unit::CurrentStrength, 10);
  }
  const bool odd = round % 2 == 1;
  const scn::GlobalUnitSettings settings{static_cast<std::uint16_t>(odd ? 0x1234 : 0x4321),
                                         static_cast<std::uint8_t>(odd ? 3 : 4),
                                         static_cast<std::uint8_t>(odd ? 5 : 6),
                                         static_cast<std::uint8_t>(odd ? 12 : 13)};
  scn::ApplyGlobalSettings(units, {settings, settings, settings, settings});
}

// A bulk tool's run: its change on a draft of the units, handed to the document as one step.
void EditUnits(ScenarioDocument& doc, const std::function<void(std::span<scn::UnitRecord>)>& change) {
  std::vector<scn::UnitRecord> draft(scn::test::Records(doc).units.begin(), scn::test::Records(doc).units.end());
  change(draft);
  doc.EditRecords({scn::BlockId::kUnits, 0}, scn::BytesOf(draft.data(), draft.size()), "Bulk tool: 400 units");
}

// A field store of the unit form.
void StoreLevel(ScenarioDocument& doc, int unit, unsigned level) {
  scn::UnitRecord draft = scn::test::Records(doc).Unit(unit);
  draft.Set(scn::unit::ExperienceLevel, level & 0xFFFF);
  doc.EditRecord({scn::BlockId::kUnits, static_cast<std::size_t>(unit - 1)}, draft.bytes, "Unit: Experince level");
}

void BM_UndoAndRedoOfA400UnitToolRun(benchmark::State& state) {
  auto doc = FullDocument();
  EditUnits(*doc, [](std::span<scn::UnitRecord> units) { GlobalEditing(units, 1); });
  for (auto _ : state) {
    benchmark::DoNotOptimize(doc->Undo());
    benchmark::DoNotOptimize(doc->Redo());
  }
  state.SetLabel("one undo + one redo");
}
BENCHMARK(BM_UndoAndRedoOfA400UnitToolRun)->Unit(benchmark::kMicrosecond);

void BM_EditAFieldThroughTheDocument(benchmark::State& state) {
  auto doc = FullDocument();
  unsigned value = 0;
  for (auto _ : state) {
    StoreLevel(*doc, 12, ++value);
  }
}
BENCHMARK(BM_EditAFieldThroughTheDocument)->Unit(benchmark::kMicrosecond);

// 1,000 steps of one kind; the counter is the history's memory.
void ThousandSteps(benchmark::State& state, const std::function<void(ScenarioDocument&, int)>& step) {
  std::size_t bytes = 0, kept = 0;
  for (auto _ : state) {
    auto doc = FullDocument();
    for (int i = 1; i <= 1000; ++i) {
      step(*doc, i);
    }
    bytes = doc->History().MemoryBytes();
    kept = doc->History().UndoableSteps();
  }
  state.counters["history_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["steps_kept"] = static_cast<double>(kept);
}

void BM_ThousandFieldStores(benchmark::State& state) {
  ThousandSteps(state, [](ScenarioDocument& d, int i) {
    StoreLevel(d, 1 + i % 400, static_cast<unsigned>(i));
  });
}
BENCHMARK(BM_ThousandFieldStores)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThousandFitExperienceRuns(benchmark::State& state) {
  std::mt19937 generator(1);
  ThousandSteps(state, [&](ScenarioDocument& d, int) {
    EditUnits(d, [&](std::span<scn::UnitRecord> units) { scn::FitExperience(units, generator); });
  });
}
BENCHMARK(BM_ThousandFitExperienceRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThousandSwitchRuns(benchmark::State& state) {
  ThousandSteps(state, [](ScenarioDocument& d, int i) {
    const auto from = static_cast<std::uint16_t>(i - 1), to = static_cast<std::uint16_t>(i);
    EditUnits(d, [&](std::span<scn::UnitRecord> units) { scn::SwitchCodes(units, {from, to, to, to, to}); });
  });
}
BENCHMARK(BM_ThousandSwitchRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThousandGlobalEditingRuns(benchmark::State& state) {
  ThousandSteps(state, [](ScenarioDocument& d, int i) {
    EditUnits(d, [&](std::span<scn::UnitRecord> units) { GlobalEditing(units, i); });
  });
}
BENCHMARK(BM_ThousandGlobalEditingRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
