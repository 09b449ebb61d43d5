// Writes the demo scenario and its map file into a directory: DEMO.SCN, DEMO.MAP beside it and
// SCENARIO/DEMO.MAP, where the map lookup of the editors finds it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "support/sample_files.h"

namespace {

// A failed open, write or close leaves the stream in a failed state, so the one test at the end
// covers all three.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so an error at that point still shows in the test below;
  // the destructor would swallow it.
  out.close();
  if (!out) std::fprintf(stderr, "make_demo: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

// An existing path counts as success, so the tool can run again on the same directory. Only the
// last path component is created; its parent must exist.
bool MakeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST) return true;
  std::fprintf(stderr, "make_demo: cannot make %s: %s\n", path.c_str(), std::strerror(errno));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_demo DIRECTORY\n");
    return 2;
  }
  namespace sample = scn::sample;
  const std::string dir = argv[1];
  const std::string maps = dir + "/" + sample::kMapDirectory;
  const std::vector<std::uint8_t> map = sample::DemoMap();
  // The order matters: `maps` lies inside `dir`, and both must exist before the writes. The chain
  // stops at the first failure, leaving earlier files in place.
  const bool ok = MakeDirectory(dir) && MakeDirectory(maps) &&
                  WriteFile(dir + "/" + sample::kDemoScenarioName, sample::DemoScenario()) &&
                  WriteFile(dir + "/" + sample::kDemoMapName, map) &&
                  WriteFile(maps + "/" + sample::kDemoMapName, map);
  return ok ? 0 : 1;
}
