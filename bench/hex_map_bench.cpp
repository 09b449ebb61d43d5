// The hex map editor's drawing on the virtual screen: the terrain preview read from a map file
// and the mark pass over the 1,800 hexes, as on every entry and after every hex form.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app.h"
#include "hexmap/hex_info_panel.h"
#include "hexmap/hex_marks.h"
#include "hexmap/map_preview.h"
#include "ui/scripted_console.h"

namespace {

namespace fs = std::filesystem;

// A map file in a temp directory that becomes the current directory, and a scenario naming it.
class MapWorld {
 public:
  MapWorld() {
    std::string pattern = (fs::temp_directory_path() / "scnedit-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    std::vector<char> bytes(10, 0);
    bytes[2] = 45;
    bytes[4] = 40;
    for (int k = 0; k < 1800; ++k) {
      bytes.push_back(static_cast<char>(k % 20));
      bytes.insert(bytes.end(), 6, 0);
    }
    fs::create_directories(dir_ / "SCENARIO");
    std::ofstream(dir_ / "SCENARIO" / "BENCH.MAP", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    saved_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~MapWorld() {
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  static void Prepare(scn::App& app) {
    app.doc.load_status = 0;
    const char name[] = "bench.map";
    std::copy(name, name + sizeof name - 1, app.doc.general_map.bytes.begin());
    for (int k = 0; k < 1800; k += 3) app.doc.map.cells[static_cast<std::size_t>(k)].bytes = {8, 1, static_cast<std::uint8_t>(k % 4 * 2), 4, 0, 0};
    app.screen.SetLines50();
  }

 private:
  fs::path dir_, saved_;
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
