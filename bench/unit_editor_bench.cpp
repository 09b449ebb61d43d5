// The unit editor on a full scenario of 400 units: opening it (50-line screen, terrain preview
// from a map file, panel labels, position repair and marks) and leaving, and one step to the
// next unit (panel values and the cursor mark).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "editors/app.h"
#include "consoles/scripted/scripted_console.h"
#include "support/document_edits.h"
#include "editors/units/unit_editor.h"

namespace {

namespace fs = std::filesystem;

class UnitWorld {
 public:
  UnitWorld() {
    std::string pattern = (fs::temp_directory_path() / "scnedit-unit-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    std::vector<char> bytes(10, 0);
    bytes[2] = 45;
    bytes[4] = 40;
    for (int k = 0; k < 1800; ++k) {
      bytes.push_back(static_cast<char>(k % 17));
      bytes.insert(bytes.end(), 6, 0);
    }
    std::ofstream(dir_ / "UNITS.MAP", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    saved_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~UnitWorld() {
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  static void Prepare(scn::App& app) {
    scn::test::SetLoaded(app.doc);
    const char name[] = "UNITS.MAP";
    std::copy(name, name + sizeof name - 1, scn::test::Records(app.doc).general_map.bytes.begin());
    scn::test::Records(app.doc).unit_count = scn::kMaxUnits;
    for (int n = 1; n <= scn::kMaxUnits; ++n) {
      scn::UnitRecord& u = scn::test::Records(app.doc).Unit(n);
      for (std::size_t i = 0; i < u.bytes.size(); ++i) u.bytes[i] = static_cast<std::uint8_t>(n * 7 + i);
      u.Set(scn::unit::UnitDeployed, static_cast<unsigned>(n % 3));
      u.Set(scn::unit::HexPositionX, static_cast<unsigned>(n % 60));
      u.Set(scn::unit::HexPositionY, static_cast<unsigned>(n % 50));
    }
  }

 private:
  fs::path dir_, saved_;
};

void BM_UnitEditorOpenAndLeave(benchmark::State& state) {
  UnitWorld world;
  for (auto _ : state) {
    scn::ScriptedConsole console{scn::key::Esc};
    scn::App app(console);
    UnitWorld::Prepare(app);
    scn::EditUnitData(app);
    benchmark::DoNotOptimize(app.screen.ReadCharAt(1, 1));
  }
}
BENCHMARK(BM_UnitEditorOpenAndLeave)->Unit(benchmark::kMicrosecond);

// 399 steps down through all units; the time per step is the figure.
void BM_UnitEditorStep(benchmark::State& state) {
  UnitWorld world;
  std::vector<scn::KeyCode> keys(scn::kMaxUnits - 1, scn::key::Down);
  keys.push_back(scn::key::Esc);
  for (auto _ : state) {
    state.PauseTiming();
    scn::ScriptedConsole console(keys);
    scn::App app(console);
    UnitWorld::Prepare(app);
    state.ResumeTiming();
    scn::EditUnitData(app);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_UnitEditorStep)->Unit(benchmark::kMillisecond);

}  // namespace
