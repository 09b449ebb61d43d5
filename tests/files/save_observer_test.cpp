#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/scenario_document.h"
#include "files/scenario_io.h"
#include "support/file_bytes.h"
#include "support/map_files.h"
#include "support/sample_files.h"

namespace scn {
namespace {

// The page offers each saved file as a download: it hears of every save that wrote a file, by
// the file's own path, and of no failed one.
TEST(ScenarioSaves, TheObserverHearsOfEachSaveThatWroteAFile) {
  test::TempDir dir;
  const std::string path = test::In(dir, "DEMO.SCN");
  test::WriteFile(path, sample::DemoScenario());
  std::filesystem::create_symlink(path, test::In(dir, "LINK.SCN"));
  std::vector<std::string> heard;
  ObserveScenarioSaves([&](const std::string& saved) { heard.push_back(saved); });
  const ScenarioDocument doc;
  EXPECT_EQ(WriteScenarioFile(SavedFileContent(doc), path).error, "");
  EXPECT_EQ(WriteScenarioFile(SavedFileContent(doc), test::In(dir, "LINK.SCN")).error, "");  // the link's target
  EXPECT_NE(WriteScenarioFile(SavedFileContent(doc), test::In(dir, "GONE.SCN")).error, "");
  ObserveScenarioSaves(nullptr);
  EXPECT_EQ(WriteScenarioFile(SavedFileContent(doc), path).error, "");
  const std::string target = std::filesystem::canonical(path).string();
  EXPECT_EQ(heard, (std::vector<std::string>{target, target}));
}

}  // namespace
}  // namespace scn
