// scntool check writes each finding as it is found, so its memory is the same for a few findings
// as for tens of thousands, in both of its forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

// The peak resident size in KiB of one run of scntool check with `args`, which finds something.
long PeakKilobytes(const test::TempDir& dir, const std::vector<std::string>& args) {
  const test::MeasuredRun run = test::MeasureTool(dir, args);
  // An EXPECT and not an ASSERT, as gtest's fatal assertions need a function that returns void,
  // and this one returns the peak.
  EXPECT_EQ(run.status, 1);
  return run.peak_kib;
}

std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class CheckStreaming : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMany; ++i) {
      names.push_back("R" + std::to_string(i) + ".SCN");
      test::WriteFile(test::In(dir, names.back()),
                      sample::RandomScenario(static_cast<std::uint32_t>(i + 1), 400, 400));
    }
  }
  // The arguments for the first `files` of the written scenarios: Check(2, true) gives check
  // --json R0.SCN R1.SCN. `files` must lie in 0 to kMany, or the range runs past the end of
  // `names`.
  std::vector<std::string> Check(int files, bool json) const {
    std::vector<std::string> args{"check"};
    if (json) args.push_back("--json");
    args.insert(args.end(), names.begin(), names.begin() + files);
    return args;
  }

  static constexpr int kMany = 20;
  test::TempDir dir;
  std::vector<std::string> names;
};

TEST_F(CheckStreaming, PeakMemoryOfManyFindingsIsThatOfFew) {
  const std::size_t few = LineCount(test::RunTool(dir, Check(1, false)).out);
  const std::size_t many = LineCount(test::RunTool(dir, Check(kMany, false)).out);
  // These two floors make the comparison below mean something: with at least 200 lines for one
  // file and ten times that for all, the second run prints 1800 lines more or above.
  ASSERT_GE(few, 200u);
  ASSERT_GE(many, 10 * few);
  constexpr long kMarginKilobytes = 512;
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "--json" : "text");
    // Both peaks are taken in the same form, so the margin covers the added findings and not the
    // difference between text and JSON.
    const long peak_few = PeakKilobytes(dir, Check(1, json)), peak_many = PeakKilobytes(dir, Check(kMany, json));
    EXPECT_LE(peak_many, peak_few + kMarginKilobytes) << few << " findings: " << peak_few << " KiB, " << many
                                                      << " findings: " << peak_many << " KiB";
  }
}

TEST_F(CheckStreaming, TheJsonListHoldsTheLinesOfTheTextInTheirOrder) {
  const test::ToolRun text = test::RunTool(dir, Check(3, false)), json = test::RunTool(dir, Check(3, true));
  ASSERT_EQ(json.status, 1);
  const nlohmann::json list = nlohmann::json::parse(json.out);
  std::istringstream lines(text.out);
  std::string line;
  std::size_t i = 0;
  // `i` outlives the loop because the lists are compared from both sides: the ASSERT inside stops
  // at a text line without a JSON entry, the check after the loop finds entries without a line.
  for (; std::getline(lines, line); ++i) {
    ASSERT_LT(i, list.size());
    const nlohmann::json& f = list[i];
    EXPECT_EQ(line, f["file"].get<std::string>() + ": " + f["severity"].get<std::string>() + ": " +
                        f["message"].get<std::string>() + " [" + f["code"].get<std::string>() + "]");
  }
  EXPECT_EQ(i, list.size());
  EXPECT_EQ(test::RunTool(dir, {"check", "--json", "NONE.SCN"}).status, 2);
}

}  // namespace
}  // namespace scn
