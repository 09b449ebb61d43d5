// The edit history on a full scenario of 400 units: undo and redo of one 400-unit tool run, the
// cost of recording one field store, and what 1,000 steps of each kind hold in memory.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>

#include "document/scenario_document.h"
#include "editors/units/bulk_rules.h"

namespace {

using scn::ScenarioDocument;

std::unique_ptr<ScenarioDocument> FullDocument() {
  auto doc = std::make_unique<ScenarioDocument>();
  doc->load_status = 0;
  doc->unit_count = scn::kMaxUnits;
  for (int n = 1; n <= scn::kMaxUnits; ++n) {
    scn::UnitRecord& u = doc->Unit(n);
    for (std::size_t i = 0; i < u.bytes.size(); ++i) u.bytes[i] = static_cast<std::uint8_t>(n * 7 + i);
    u.Set(scn::unit::Player, static_cast<unsigned>(n % 4));
    u.Set(scn::unit::ExperienceLevel, 0);
    u.Set(scn::unit::ExperienceBar, 0);
    u.Set(scn::unit::Entrenchment, 0);
    u.Set(scn::unit::CurrentStrength, 10);
    u.Set(scn::unit::UnitCode, 0);
  }
  doc->history.Restart();
  return doc;
}

// The largest change a tool makes: global editing giving all six bytes of its stats to every
// unit, each run other values than the run before.
void GlobalEditing(ScenarioDocument& doc, int round) {
  for (scn::UnitRecord& u : doc.units) {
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
  scn::ApplyGlobalSettings(doc, {settings, settings, settings, settings});
}

void BM_UndoAndRedoOfA400UnitToolRun(benchmark::State& state) {
  auto doc = FullDocument();
  GlobalEditing(*doc, 1);
  doc->history.Record(*doc, "Global unit editing: 400 units");
  for (auto _ : state) {
    benchmark::DoNotOptimize(doc->history.Undo(*doc));
    benchmark::DoNotOptimize(doc->history.Redo(*doc));
  }
  state.SetLabel("one undo + one redo");
}
BENCHMARK(BM_UndoAndRedoOfA400UnitToolRun)->Unit(benchmark::kMicrosecond);

void BM_RecordAFieldStore(benchmark::State& state) {
  auto doc = FullDocument();
  unsigned value = 0;
  for (auto _ : state) {
    doc->Unit(12).Set(scn::unit::ExperienceLevel, ++value & 0xFFFF);
    benchmark::DoNotOptimize(doc->history.Record(*doc, "Unit 12: Experince level"));
  }
}
BENCHMARK(BM_RecordAFieldStore)->Unit(benchmark::kMicrosecond);

// 1,000 steps of one kind; the counter is the history's memory, its copy of the bytes included.
void ThousandSteps(benchmark::State& state, const std::function<void(ScenarioDocument&, int)>& step) {
  std::size_t bytes = 0, kept = 0;
  for (auto _ : state) {
    auto doc = FullDocument();
    for (int i = 1; i <= 1000; ++i) {
      step(*doc, i);
      doc->history.Record(*doc, "Global unit editing: 400 units");
    }
    bytes = doc->history.MemoryBytes();
    kept = doc->history.UndoableSteps();
  }
  state.counters["history_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["steps_kept"] = static_cast<double>(kept);
}

void BM_ThousandFieldStores(benchmark::State& state) {
  ThousandSteps(state, [](ScenarioDocument& d, int i) {
    d.Unit(1 + i % 400).Set(scn::unit::ExperienceLevel, static_cast<unsigned>(i));
  });
}
BENCHMARK(BM_ThousandFieldStores)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThousandFitExperienceRuns(benchmark::State& state) {
  std::mt19937 generator(1);
  ThousandSteps(state, [&](ScenarioDocument& d, int) { scn::FitExperience(d, generator); });
}
BENCHMARK(BM_ThousandFitExperienceRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThousandSwitchRuns(benchmark::State& state) {
  ThousandSteps(state, [](ScenarioDocument& d, int i) {
    const auto from = static_cast<std::uint16_t>(i - 1), to = static_cast<std::uint16_t>(i);
    scn::SwitchCodes(d, {from, to, to, to, to});
  });
}
BENCHMARK(BM_ThousandSwitchRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThousandGlobalEditingRuns(benchmark::State& state) {
  ThousandSteps(state, [](ScenarioDocument& d, int i) { GlobalEditing(d, i); });
}
BENCHMARK(BM_ThousandGlobalEditingRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
