// Writes the files scntool's whole-process benchmarks run on into a directory:
//   DEMO400.SCN     the demo with its units repeated to 400 records, DEMO.MAP beside it
//   random/         1,000 files of 400 units' length of random bytes, unit counts and all
//   clean/          1,000 copies of DEMO400.SCN, in which check finds nothing
//   history/        99 versions of DEMO400.SCN, each a unit and a hex cell changed from the one before
//   merge/          BASE.SCN (DEMO400.SCN), OURS.SCN and THEIRS.SCN, each side a field of every unit
//                   and a bit of every hex cell changed, each its own: a merge of every record
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "format/record_tables.h"
#include "format/scenario_file.h"
#include "support/sample_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kFiles = 1000, kVersions = 99, kUnits = 400;

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "make_bench_files: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

bool MakeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST) return true;
  std::fprintf(stderr, "make_bench_files: cannot make %s: %s\n", path.c_str(), std::strerror(errno));
  return false;
}

void SetUnitField(Bytes& file, int index, const scn::FieldSpec& field, unsigned value) {
  field.Write(file.data() + scn::scnfile::UnitOffset(index + 1), value);
}

// The demo's units, copied in turn until there are 400, each numbered as its place.
Bytes Demo400() {
  namespace scnfile = scn::scnfile;
  Bytes demo = scn::sample::DemoScenario();
  Bytes file(demo.begin(), demo.begin() + scnfile::kFixedSize);
  for (int u = 0; u < kUnits; ++u) {
    const std::size_t copied = scnfile::UnitOffset(u % scn::sample::kDemoUnitCount + 1);
    const auto from = demo.begin() + static_cast<std::ptrdiff_t>(copied);
    file.insert(file.end(), from, from + scnfile::kUnitSize);
    SetUnitField(file, u, scn::unit::UnitNumber, static_cast<unsigned>(u + 1));
  }
  scn::sample::AnnounceUnits(file, kUnits);
  return file;
}

// Version `v` from the one before: a unit gains experience and a hex cell changes its owner.
void NextVersion(Bytes& file, int v) {
  SetUnitField(file, v * 4 % kUnits, scn::unit::ExperienceLevel, static_cast<unsigned>(v % 250));
  const std::size_t cell = scn::scnfile::CellOffset(1 + v % scn::kMapColumns, 1 + v / 3 % scn::kMapRows);
  file[cell] ^= 0x03;
}

// A side of a merge: the field `unit_field` of every unit and bit `bit` of every hex cell changed.
Bytes MergeSide(Bytes file, const scn::FieldSpec& unit_field, const scn::BitField& bit) {
  for (int u = 0; u < kUnits; ++u) SetUnitField(file, u, unit_field, unit_field.Read(file.data() + scn::scnfile::UnitOffset(u + 1)) ^ 1u);
  for (int y = 1; y <= scn::kMapRows; ++y)
    for (int x = 1; x <= scn::kMapColumns; ++x) file[scn::scnfile::CellOffset(x, y) + bit.byte] ^= bit.Mask();
  return file;
}

Bytes RandomBytes(std::uint32_t seed, std::size_t size) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random() >> 24);
  return bytes;
}

bool Numbered(const std::string& dir, const char* prefix, int n, const Bytes& bytes) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%04d.SCN", prefix, n);
  return WriteFile(dir + "/" + name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bench_files DIRECTORY\n");
    return 2;
  }
  const std::string dir = argv[1];
  Bytes demo400 = Demo400();
  const Bytes map = scn::sample::DemoMap();
  bool ok = MakeDirectory(dir) && WriteFile(dir + "/DEMO400.SCN", demo400) && WriteFile(dir + "/DEMO.MAP", map);
  for (const char* sub : {"random", "clean", "history", "merge"}) ok = ok && MakeDirectory(dir + "/" + sub);
  ok = ok && WriteFile(dir + "/clean/DEMO.MAP", map);
  for (int i = 0; ok && i < kFiles; ++i) {
    const Bytes random = RandomBytes(static_cast<std::uint32_t>(i + 1), demo400.size());
    ok = Numbered(dir + "/random", "R", i, random) && Numbered(dir + "/clean", "C", i, demo400);
  }
  ok = ok && WriteFile(dir + "/merge/BASE.SCN", demo400) &&
       WriteFile(dir + "/merge/OURS.SCN", MergeSide(demo400, scn::unit::ExperienceLevel, scn::hexcell::SupplyPlayer1)) &&
       WriteFile(dir + "/merge/THEIRS.SCN", MergeSide(demo400, scn::unit::Entrenchment, scn::hexcell::SupplyPlayer2));
  for (int v = 0; ok && v < kVersions; ++v) {
    NextVersion(demo400, v);
    ok = Numbered(dir + "/history", "V", v, demo400);
  }
  return ok ? 0 : 1;
}
