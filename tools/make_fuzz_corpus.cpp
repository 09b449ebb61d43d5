// Writes the seed corpus of the scenario load fuzzer: generated scenarios, some cut short.
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/sample_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes its own copy, so the caller's bytes stay whole. A `size` above the current length would
// pad with zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

Bytes Words(std::array<std::uint16_t, 8> words, std::size_t records) {
  Bytes file = scn::sample::RandomScenario(7, 0, records);
  scn::sample::SetUnitWords(file, words);
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_corpus DIRECTORY\n");
    return 2;
  }
  namespace sample = scn::sample;
  const Bytes demo = sample::DemoScenario();
  // `demo.size() - 20` is unsigned, so the demo must hold at least 20 bytes. In
  // negative_total.scn, 40000 fits an unsigned word but reads as 40000 - 65536 = -25536 when taken
  // as signed 16-bit.
  const std::pair<const char*, Bytes> files[] = {
      {"demo.scn", demo},
      {"demo_cut_in_fixed_blocks.scn", Cut(demo, 11349)},
      {"demo_cut_in_a_unit.scn", Cut(demo, demo.size() - 20)},
      {"no_units.scn", sample::RandomScenario(1, 0, 0)},
      {"fewer_present.scn", sample::RandomScenario(2, 10, 8, 40)},
      {"more_present.scn", sample::RandomScenario(3, 10, 12, 5)},
      {"too_many.scn", sample::RandomScenario(4, 500, 30)},
      {"negative_total.scn", Words({40000, 0, 0, 0, 0, 0, 0, 1}, 3)},
      {"header_only.scn", Cut(demo, 22)},
  };
  // The directory must already exist. A failed open makes the write do nothing, and the stream
  // test catches it; the run then ends, keeping the files written so far.
  for (const auto& [name, bytes] : files) {
    std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "make_fuzz_corpus: cannot write %s\n", name);
      return 1;
    }
  }
  return 0;
}
