// Load and save of a full scenario (400 units): from bytes in memory, and through the disk
// with the save's temporary file, fsync and rename.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/document_edits.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "document/scenario_document.h"
#include "files/scenario_io.h"

namespace {

using scn::ScenarioDocument;

// One set of random bytes, made on first use, feeds all four benchmarks. Loading is timed as
// parsing or reading followed by placing the image in a document; saving goes the other way, from
// a document filled before the loop to blocks or to a file. The documents are static, so each
// outlives the repeated calls the library makes to its benchmark.
const std::vector<std::uint8_t>& FullScenario() {
  static const std::vector<std::uint8_t> bytes = scn::sample::RandomScenario(400, 400, 400);
  return bytes;
}

// A scratch directory holding the full scenario as a file.
struct ScratchFile {
  ScratchFile() {
    // An unset or empty TMPDIR falls back to /tmp; with /var/tmp the template becomes
    // /var/tmp/scnedit-bench-XXXXXX.
    const char* base = std::getenv("TMPDIR");
    dir = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/scnedit-bench-XXXXXX";
    // The X's are replaced inside dir itself, so path can be built only after this call.
    if (::mkdtemp(dir.data()) == nullptr) std::abort();
    path = dir + "/full.scn";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(FullScenario().data()),
               static_cast<std::streamsize>(FullScenario().size()));
  }
  // The file goes first, because rmdir removes only an empty directory.
  ~ScratchFile() {
    ::unlink(path.c_str());
    ::rmdir(dir.c_str());
  }
  std::string dir, path;
};

void BM_ParseAndApply400Units(benchmark::State& state) {
  static ScenarioDocument doc;
  for (auto _ : state) {
    scn::ParseResult result = scn::ParseScenario(FullScenario());
    scn::test::HoldScenario(doc, result.scenario->image);
    benchmark::DoNotOptimize(doc.Records().unit_count);
  }
}
BENCHMARK(BM_ParseAndApply400Units);

void BM_BuildBlocks400Units(benchmark::State& state) {
  static ScenarioDocument doc;
  scn::test::HoldScenario(doc, scn::ParseScenario(FullScenario()).scenario->image);
  for (auto _ : state) benchmark::DoNotOptimize(scn::ScenarioBlocks(doc.Records()));
}
BENCHMARK(BM_BuildBlocks400Units);

void BM_LoadFile400Units(benchmark::State& state) {
  // Declared outside the loop, so making and removing the file is not timed.
  ScratchFile file;
  static ScenarioDocument doc;
  for (auto _ : state) {
    scn::ParseResult result = scn::ReadScenarioFile(file.path);
    scn::test::HoldScenario(doc, result.scenario->image);
    benchmark::DoNotOptimize(doc.Records().unit_count);
  }
}
BENCHMARK(BM_LoadFile400Units)->Unit(benchmark::kMicrosecond);

void BM_SaveFile400Units(benchmark::State& state) {
  ScratchFile file;
  static ScenarioDocument doc;
  scn::test::HoldScenario(doc, scn::ParseScenario(FullScenario()).scenario->image);
  for (auto _ : state) {
    // Gathering the content from the document is timed along with the write, and every pass saves
    // over the same path.
    const std::string error = scn::WriteScenarioFile(scn::SavedFileContent(doc), file.path).error;
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_SaveFile400Units)->Unit(benchmark::kMicrosecond);

}  // namespace
