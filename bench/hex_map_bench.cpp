// The hex map editor's drawing on the virtual screen: the terrain preview read from a map file
// and the mark pass over the 1,800 hexes, as on every entry and after every hex form.
#include <benchmark/benchmark.h>

#include <vector>

#include "support/document_edits.h"
#include "support/map_files.h"
#include "editors/app.h"
#include "editors/hex_map/hex_info_panel.h"
#include "editors/hex_map/hex_marks.h"
#include "editors/hex_map/map_preview.h"
#include "consoles/scripted/scripted_console.h"

namespace {

// A map file under SCENARIO/ of a temp directory that becomes the current directory, and a
// scenario naming it in other letter case, with marks of every kind.
class MapWorld {
 public:
  MapWorld() : cwd_(dir_.path()) {
    std::vector<std::uint8_t> terrain(1800);
    for (std::size_t k = 0; k < terrain.size(); ++k) terrain[k] = static_cast<std::uint8_t>(k % 20);
    scn::test::WriteFile(dir_.path() / "SCENARIO" / "BENCH.MAP", scn::test::MapFileBytes(45, 40, terrain));
  }
  static void Prepare(scn::App& app) {
    scn::test::SetLoaded(app.doc);
    scn::test::SetMapFileName(scn::test::Records(app.doc).general_map.Ptr(scn::generalmap::MapFileName), "bench.map");
    for (int k = 0; k < 1800; k += 3) scn::test::Records(app.doc).map.cells[static_cast<std::size_t>(k)].bytes = {8, 1, static_cast<std::uint8_t>(k % 4 * 2), 4, 0, 0};
    app.screen.SetLines50();
  }

 private:
  scn::test::TempDir dir_;
  scn::test::ScopedCurrentDir cwd_;
};

void BM_MapPreviewAndMarks(benchmark::State& state) {
  MapWorld world;
  scn::ScriptedConsole console;
  scn::App app(console);
  MapWorld::Prepare(app);
  for (auto _ : state) {
    app.screen.DrawBox(3, 3, 49, 44, 15, 1, 1);
    scn::DrawMapPreview(app, true);
    scn::DrawHexMarks(app);
    benchmark::DoNotOptimize(app.screen.ReadCharAt(4, 4));
  }
  if (app.screen.ReadCharAt(3, 2) != 'P') state.SkipWithError("the map file was not found");
}
BENCHMARK(BM_MapPreviewAndMarks);

void BM_HexMarks(benchmark::State& state) {
  MapWorld world;
  scn::ScriptedConsole console;
  scn::App app(console);
  MapWorld::Prepare(app);
  app.screen.DrawBox(3, 3, 49, 44, 15, 1, 1);
  scn::DrawMapPreview(app, true);
  for (auto _ : state) {
    scn::DrawHexMarks(app);
    benchmark::DoNotOptimize(app.screen.ReadAttrAt(4, 4));
  }
}
BENCHMARK(BM_HexMarks);

void BM_ShowHexInfo(benchmark::State& state) {
  scn::ScriptedConsole console;
  scn::App app(console);
  app.screen.SetLines50();
  int x = 1;
  for (auto _ : state) {
    scn::ShowHexInfo(app, x, 20);
    x = x % 45 + 1;
  }
}
BENCHMARK(BM_ShowHexInfo);

}  // namespace
