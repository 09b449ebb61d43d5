// The merge is exact: where theirs changed nothing, or is ours itself, it gives ours byte for byte,
// whatever the files hold (partial records, records past the 400th, bytes after them).
#include "format/scenario_merge.h"

#include <gtest/gtest.h>

#include "support/sample_files.h"

namespace scn {
namespace {

TEST(ScenarioMerge, GivesOursUnchangedWhereTheirsAddsNothing) {
  const std::vector<std::vector<std::uint8_t>> files = {
      sample::RandomScenario(1, 40, 40), sample::RandomScenario(2, 30, 41, 7),
      sample::RandomScenario(3, 400, 405, 30), sample::RandomScenario(4, 12, 12, 130), sample::DemoScenario()};
  for (std::size_t b = 0; b < files.size(); ++b)
    for (std::size_t o = 0; o < files.size(); ++o) {
      SCOPED_TRACE(std::to_string(b) + " " + std::to_string(o));
      const auto& base = files[b];
      const auto& ours = files[o];
      for (const MergeInputs& inputs : {MergeInputs{base, ours, ours}, MergeInputs{base, ours, base}}) {
        const ScenarioMerge merge = MergeScenarios(inputs);
        EXPECT_TRUE(merge.bytes == ours);
        EXPECT_TRUE(merge.conflicts.empty());
        EXPECT_EQ(merge.changes_taken, 0u);
      }
    }
}

}  // namespace
}  // namespace scn
