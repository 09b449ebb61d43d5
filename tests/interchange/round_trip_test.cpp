// dump and build are each other's inverse for every file the editor can load.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_bytes.h"
#include "support/unit_count_shapes.h"
#include "interchange/scenario_json.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"

namespace scn {
namespace {

void ExpectRoundTrip(const test::Bytes& file) {
  std::string error;
  const auto parts = SplitScenario(file, error);
  ASSERT_TRUE(parts) << error;
  const std::string json = DumpJson(*parts);
  const BuildResult built = BuildFromJson(json, false);
  ASSERT_TRUE(built.errors.empty()) << built.errors.front();
  ASSERT_TRUE(built.bytes);
  EXPECT_TRUE(*built.bytes == file) << "build(dump(f)) differs from f";
  const auto again = SplitScenario(*built.bytes, error);
  ASSERT_TRUE(again);
  EXPECT_EQ(DumpJson(*again), json);
}

TEST(JsonRoundTrip, TheFuzzCorpusAndTheDemo) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SCNEDIT_SOURCE_DIR "/fuzz/corpus")) {
    const test::Bytes bytes = test::ReadBytes(entry.path().string());
    if (bytes.size() < scnfile::kFixedSize) continue;  // the editor refuses it; so does dump
    SCOPED_TRACE(entry.path().filename().string());
    ExpectRoundTrip(bytes);
    ++files;
  }
  EXPECT_GT(files, 3);
  ExpectRoundTrip(sample::DemoScenario());
}

// Random bytes in every record, in every unit-count shape the load tells apart.
TEST(JsonRoundTrip, GeneratedFilesOfEveryShape) {
  std::uint32_t seed = 1;
  for (int round = 0; round < 20; ++round)
    for (const test::UnitCountShape& s : test::kUnitCountShapes) {
      SCOPED_TRACE(std::string(s.what) + ", seed " + std::to_string(seed));
      ExpectRoundTrip(sample::RandomScenario(seed++, s.announced, s.records, s.trailing));
    }
}

}  // namespace
}  // namespace scn
