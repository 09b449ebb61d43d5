// Every file the editor loads, scntool takes, however large, in memory of a few times the input.
#include <gtest/gtest.h>

#include <filesystem>

#include "format/scenario_file.h"
#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

using test::Bytes;
using test::In;
using test::MeasuredRun;
using test::MeasureTool;

// A scenario the editor loads (it reads only what it needs) with `extra` bytes past its records.
Bytes LargeScenario(std::size_t extra) {
  Bytes file = sample::DemoScenario();
  file.reserve(file.size() + extra);
  for (std::size_t i = 0; i < extra; ++i) file.push_back(static_cast<std::uint8_t>(i * 7 + i / 1000));
  return file;
}

TEST(LargeInputs, AHundredMegabyteScenarioRoundTripsAndIsChecked) {
  test::TempDir dir;
  const Bytes big = LargeScenario(100u << 20);
  test::WriteFile(In(dir, "BIG.SCN"), big);
  const test::ToolRun dump = test::RunTool(dir, {"dump", "BIG.SCN", "-o", "big.json"});
  ASSERT_EQ(dump.status, 0) << dump.err;
  const test::ToolRun build = test::RunTool(dir, {"build", "big.json", "-o", "BACK.SCN"});
  EXPECT_EQ(build.status, 0) << build.err.substr(0, 500);
  EXPECT_TRUE(test::ReadBytes(In(dir, "BACK.SCN")) == big) << "the round trip changed the file";
  std::filesystem::remove(In(dir, "big.json"));
  EXPECT_EQ(test::RunTool(dir, {"diff", "BIG.SCN", "BACK.SCN"}).status, 0);
  const test::ToolRun check = test::RunTool(dir, {"check", "BIG.SCN"});
  EXPECT_LT(check.status, 2) << check.err;
  EXPECT_EQ(check.err, "");
  EXPECT_EQ(check.out.find("unreadable"), std::string::npos) << check.out;
  const test::ToolRun units = test::RunTool(dir, {"units", "BIG.SCN", "-o", "units.csv"});
  EXPECT_EQ(units.status, 0) << units.err;
  EXPECT_EQ(test::RunTool(dir, {"units", "BIG.SCN", "--apply", "units.csv"}).status, 0);
  EXPECT_TRUE(test::ReadBytes(In(dir, "BIG.SCN")) == big);
}

// dump in both forms, diff and build write their output as they make it and read each input
// once: on a scenario of 100 MB (fixed blocks, 400 unit records, the rest trailing bytes), each
// holds little more than its inputs, to standard output or to a file.
TEST(LargeInputs, EachCommandOnAHundredMegabytesHoldsLittleMoreThanItsInputs) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory is no measure of the program's";
#endif
  test::TempDir dir;
  Bytes big = sample::RandomScenario(11, 400, 400, 100u << 20);
  test::WriteFile(In(dir, "BIG.SCN"), big);
  big[big.size() / 2] ^= 1;
  test::WriteFile(In(dir, "BIG2.SCN"), big);
  const Bytes small = sample::DemoScenario();
  test::WriteFile(In(dir, "DEMO.SCN"), small);
  ASSERT_EQ(test::RunTool(dir, {"dump", "BIG.SCN", "-o", "big.json"}).status, 0);
  const auto size = [&](const char* name) { return static_cast<double>(std::filesystem::file_size(In(dir, name))); };
  struct Case {
    std::vector<std::string> args;
    double inputs, most;  // bytes of input, and the peak allowed as a multiple of them
    int status = 0;
  };
  const Case cases[] = {
      {{"dump", "BIG.SCN"}, size("BIG.SCN"), 1.5},
      {{"dump", "BIG.SCN", "-o", "out"}, size("BIG.SCN"), 1.5},
      {{"dump", "--textconv", "BIG.SCN"}, size("BIG.SCN"), 1.5},
      {{"dump", "--textconv", "BIG.SCN", "-o", "out"}, size("BIG.SCN"), 1.5},
      {{"diff", "BIG.SCN", "BIG2.SCN"}, 2 * size("BIG.SCN"), 1.5, 1},
      {{"diff", "BIG.SCN", "DEMO.SCN"}, size("BIG.SCN") + static_cast<double>(small.size()), 1.5, 1},
      {{"build", "big.json", "-o", "-"}, size("big.json"), 1.6},
      {{"build", "big.json", "-o", "out"}, size("big.json"), 1.6},
  };
  for (const Case& c : cases) {
    std::string command;
    for (const std::string& a : c.args) command += a + " ";
    SCOPED_TRACE(command);
    const MeasuredRun run = MeasureTool(dir, c.args);
    EXPECT_EQ(run.status, c.status);
    const double peak = static_cast<double>(run.peak_kib) * 1024;
    EXPECT_LE(peak, c.most * c.inputs) << "peaked at " << run.peak_kib << " KiB, " << peak / c.inputs
                                       << " times its " << static_cast<long>(c.inputs / 1024) << " KiB of input";
    std::filesystem::remove(In(dir, "out"));
  }
}

// A sheet of 32 MB, every row of it a fault, is read a record at a time and its findings counted
// rather than kept: the memory stays a small multiple of the inputs.
TEST(LargeInputs, ApplyingAHugeSheetStaysWithinASmallMultipleOfItsSize) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory is no measure of the program's";
#endif
  test::TempDir dir;
  const Bytes scenario = sample::DemoScenario();
  test::WriteFile(In(dir, "DEMO.SCN"), scenario);
  std::string sheet = "index,total_strength,movement,unit_code\r\n";
  for (int row = 0; sheet.size() < (32u << 20); ++row) sheet += std::to_string(1000 + row % 9000) + ",5,3,17\r\n";
  test::WriteFile(In(dir, "huge.csv"), Bytes(sheet.begin(), sheet.end()));
  const MeasuredRun run = MeasureTool(dir, {"units", "DEMO.SCN", "--apply", "huge.csv"});
  EXPECT_EQ(run.status, 2);
  const long inputs_kib = static_cast<long>((sheet.size() + scenario.size()) / 1024);
  EXPECT_LT(run.peak_kib, 3 * inputs_kib) << "peaked at " << run.peak_kib << " KiB for " << inputs_kib << " KiB of input";
  EXPECT_TRUE(test::ReadBytes(In(dir, "DEMO.SCN")) == scenario);
}

}  // namespace
}  // namespace scn
