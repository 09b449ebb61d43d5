// Where a scenario's map file is found: the start folder's SCENARIO directory, the start folder,
// then the scenario file's own folder and the folder above it.
#include <gtest/gtest.h>

#include "support/map_files.h"
#include "files/map_file_lookup.h"

namespace scn {
namespace {

namespace fs = std::filesystem;

TEST(FindScenarioMapFile, FolderLayouts) {
  struct Case {
    const char* what;
    std::vector<std::string> files;  // below the root, with their directories
    std::string start;               // the start folder, below the root
    std::string scenario;            // the scenario path; absolute below the root when it starts with '/'
    std::string name;                // as the general map record holds it
    std::string expected;            // below the root; empty when nothing is found
  };
  const Case cases[] = {
      {"own folder", {"game/SCENARIO/MAP01.MAP"}, "", "/game/SCENARIO/MAP01.SCN", "MAP01.MAP",
       "game/SCENARIO/MAP01.MAP"},
      {"parent folder", {"game/MAP01.MAP"}, "", "/game/SCENARIO/MAP01.SCN", "MAP01.MAP", "game/MAP01.MAP"},
      {"start folder before the own folder", {"MAP01.MAP", "game/SCENARIO/MAP01.MAP"}, "",
       "/game/SCENARIO/MAP01.SCN", "MAP01.MAP", "MAP01.MAP"},
      {"start SCENARIO before all", {"SCENARIO/MAP01.MAP", "MAP01.MAP", "game/SCENARIO/MAP01.MAP"}, "",
       "/game/SCENARIO/MAP01.SCN", "MAP01.MAP", "SCENARIO/MAP01.MAP"},
      {"own folder before its parent", {"game/MAP01.MAP", "game/SCENARIO/MAP01.MAP"}, "",
       "/game/SCENARIO/MAP01.SCN", "MAP01.MAP", "game/SCENARIO/MAP01.MAP"},
      {"letter case", {"game/scenario/map01.map"}, "", "/game/scenario/m.scn", "MAP01.MAP",
       "game/scenario/map01.map"},
      {"backslashes from the parent", {"game/maps/east.map"}, "", "/game/SCENARIO/m.scn", "MAPS\\EAST.MAP",
       "game/maps/east.map"},
      {"relative scenario path", {"home/game/SCENARIO/M.MAP"}, "home", "game/SCENARIO/X.SCN", "M.MAP",
       "home/game/SCENARIO/M.MAP"},
      {"relative path's parent", {"home/game/M.MAP"}, "home", "game/SCENARIO/X.SCN", "M.MAP",
       "home/game/M.MAP"},
      {"scenario in the start folder, map above it", {"M.MAP"}, "home", "X.SCN", "M.MAP", "M.MAP"},
      {"no deeper and no sideways", {"game/other/M.MAP", "game/SCENARIO/SCENARIO/M.MAP"}, "",
       "/game/SCENARIO/X.SCN", "M.MAP", ""},
      {"a directory is no map file", {"game/SCENARIO/M.MAP/inside"}, "", "/game/SCENARIO/X.SCN", "M.MAP",
       ""},
      {"empty name", {"game/SCENARIO/M.MAP"}, "", "/game/SCENARIO/X.SCN", "", ""},
  };
  for (const Case& c : cases) {
    test::TempDir root;
    for (const auto& f : c.files) test::WriteFile(root.path() / f, {1, 2, 3});
    const fs::path start = root.path() / c.start;
    fs::create_directories(start);
    const fs::path scenario =
        c.scenario.front() == '/' ? root.path() / c.scenario.substr(1) : fs::path(c.scenario);
    test::WriteFile(scenario.is_absolute() ? scenario : start / scenario, {0});
    const auto found = FindScenarioMapFile(start, scenario, c.name);
    if (c.expected.empty()) {
      EXPECT_FALSE(found) << c.what << ": found " << found->string();
      continue;
    }
    ASSERT_TRUE(found) << c.what;
    EXPECT_TRUE(fs::equivalent(*found, root.path() / c.expected)) << c.what << ": found " << found->string();
  }
}

}  // namespace
}  // namespace scn
