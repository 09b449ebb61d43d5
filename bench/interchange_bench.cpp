// scntool's work on a scenario of 400 random units, in memory: dump to JSON, build from it,
// diff two files, check one file on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

#include "interchange/check/scenario_check.h"
#include "interchange/json/json_reader.h"
#include "interchange/diff/scenario_diff.h"
#include "interchange/json/scenario_json.h"
#include "support/sample_files.h"

namespace {

// The random scenario is made and split once, on first use, and kept for the whole process, so the
// dump, the build, the bare reader and the diff all start from the same parts. The dump's text is
// itself the input of the build and the bare reader. The file check does not use the parts: it
// writes scenario bytes to a scratch directory and reads them back by path.
const scn::ScenarioParts& FullParts() {
  static const std::vector<std::uint8_t> file = scn::sample::RandomScenario(400, 400, 400);
  static const scn::ScenarioParts parts = [] {
    std::string error;
    return *scn::SplitScenario(file, error);
  }();
  return parts;
}

void BM_DumpJson400Units(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scn::DumpJson(FullParts()));
}
BENCHMARK(BM_DumpJson400Units)->Unit(benchmark::kMillisecond);

void BM_BuildFromJson400Units(benchmark::State& state) {
  // The text is dumped before the loop, so the cost of writing JSON is not counted as building.
  const std::string json = scn::DumpJson(FullParts());
  for (auto _ : state) benchmark::DoNotOptimize(scn::BuildFromJson(json, false));
}
BENCHMARK(BM_BuildFromJson400Units)->Unit(benchmark::kMillisecond);

// What build's reader alone takes to read the same text, handing its values to nothing: the
// floor of build.
struct NoEvents {
  void Scalar(const scn::JsonScalar&) {}
  void Open(scn::JsonKind) {}
  void Key(std::string_view) {}
  void Close(scn::JsonKind, std::string_view) {}
};
void BM_JsonParserAlone400Units(benchmark::State& state) {
  const std::string json = scn::DumpJson(FullParts());
  // The reader takes a LargeBuffer, not a string, so the text is copied into one ahead of the
  // timing.
  scn::LargeBuffer text;
  text.resize(json.size());
  std::memcpy(text.data(), json.data(), json.size());
  NoEvents events;
  for (auto _ : state) benchmark::DoNotOptimize(scn::JsonReader<NoEvents>(text, events, 32).Read());
}
BENCHMARK(BM_JsonParserAlone400Units)->Unit(benchmark::kMillisecond);

void BM_Diff400Units(benchmark::State& state) {
  scn::ScenarioParts other = FullParts();
  // Flipping the lowest bit makes the byte differ whatever its random value was: 6 becomes 7, 7
  // becomes 6. Index 200 is the 201st unit.
  other.image.units[200].bytes[26] ^= 1;
  for (auto _ : state) {
    scn::TextPieces lines([](std::string_view piece) {
      benchmark::DoNotOptimize(piece.data());
      return true;
    });
    benchmark::DoNotOptimize(scn::DiffScenarios(FullParts(), other, lines));
  }
}
BENCHMARK(BM_Diff400Units)->Unit(benchmark::kMillisecond);

void BM_CheckFile400Units(benchmark::State& state) {
  char dir[] = "/tmp/scntool-bench-XXXXXX";
  if (::mkdtemp(dir) == nullptr) std::abort();
  const std::string path = std::string(dir) + "/full.scn";
  const auto bytes = scn::sample::RandomScenario(400, 400, 400);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the first check opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  std::size_t messages = 0;
  const scn::FindingSink count = [&](const scn::Finding& f) { messages += f.message.size(); };
  for (auto _ : state) benchmark::DoNotOptimize(scn::CheckScenarioFile(path, count));
  // Using the total keeps the compiler from dropping the sink's additions.
  benchmark::DoNotOptimize(messages);
  ::unlink(path.c_str());
  ::rmdir(dir);
}
BENCHMARK(BM_CheckFile400Units)->Unit(benchmark::kMillisecond);

}  // namespace
