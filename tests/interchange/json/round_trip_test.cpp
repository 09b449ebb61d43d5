// dump and build are each other's inverse for every file the editor can load.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/file_bytes.h"
#include "support/tool_run.h"
#include "support/unit_count_shapes.h"
#include "interchange/json/scenario_json.h"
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

// The same JSON with every object's keys in reverse order, as any JSON tool may write them.
nlohmann::ordered_json Reversed(const nlohmann::ordered_json& value) {
  if (value.is_array()) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : value) list.push_back(Reversed(item));
    return list;
  }
  if (!value.is_object()) return value;
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  const auto items = value.items();
  std::vector<std::pair<std::string, nlohmann::ordered_json>> members;
  for (const auto& item : items) members.emplace_back(item.key(), Reversed(item.value()));
  for (auto it = members.rbegin(); it != members.rend(); ++it) object[it->first] = it->second;
  return object;
}

// Every value random: thousands of them outside their form's range.
TEST(JsonRoundTrip, KeysInAnyOrderAndTextWithoutSpacesBuildTheSameFile) {
  const test::Bytes file = sample::RandomScenario(5, 30, 30, 7);
  std::string error;
  const std::string dump = DumpJson(*SplitScenario(file, error));
  const BuildResult as_dumped = BuildFromJson(dump, false);
  const BuildResult reversed = BuildFromJson(Reversed(nlohmann::ordered_json::parse(dump)).dump(), false);
  ASSERT_TRUE(reversed.bytes) << reversed.errors.front();
  EXPECT_TRUE(*reversed.bytes == file);
  EXPECT_GT(reversed.warnings.size(), 100u);
  EXPECT_EQ(reversed.warnings.size(), as_dumped.warnings.size());
  const BuildResult strict = BuildFromJson(Reversed(nlohmann::ordered_json::parse(dump)).dump(), true);
  EXPECT_FALSE(strict.bytes);
  EXPECT_EQ(strict.errors.size(), as_dumped.warnings.size());
}

// Texts written with escapes build the bytes they stand for, from a file and from a pipe: the
// reader keeps the decoded text of those (the trailing bytes' hex digits among them).
TEST(JsonRoundTrip, TextsWrittenWithEscapesBuildTheSameFile) {
  const test::Bytes file = sample::RandomScenario(7, 400, 400, 3000);
  std::string error;
  std::string json = DumpJson(*SplitScenario(file, error));
  const auto escape_first_digits = [&](const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\": \"") + key.size() + 5;
    std::string escaped;
    for (int i = 0; i < 4; ++i) escaped += "\\u00" + std::to_string(static_cast<int>(json[at + i]) / 16) +
                                           "0123456789ABCDEF"[json[at + i] % 16];
    json.replace(at, 4, escaped);
  };
  escape_first_digits("trailing");
  ASSERT_NE(json.find("\"trailing\": \"\\u00"), std::string::npos);

  test::TempDir dir;
  test::WriteFile(test::In(dir, "in.json"), test::Bytes(json.begin(), json.end()));
  for (const std::string& command : {std::string("\"$SCNTOOL\" build in.json -o out.scn"),
                                     std::string("cat in.json | \"$SCNTOOL\" build - -o out.scn")}) {
    SCOPED_TRACE(command);
    const test::ToolRun run = test::RunToolScript(dir, command);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(test::ReadBytes(test::In(dir, "out.scn")) == file);
  }
}

}  // namespace
}  // namespace scn
