// The checked-in format reference is what `scntool fields` writes from the tables today.
#include <gtest/gtest.h>

#include "support/tool_run.h"
#include "interchange/reference/format_reference.h"

namespace scn {
namespace {

TEST(FormatReference, TheCheckedInCopyIsUpToDate) {
  const std::string checked_in = test::ReadText(SCNEDIT_SOURCE_DIR "/docs/scn-format.md");
  EXPECT_TRUE(checked_in == FormatReference())
      << "docs/scn-format.md is out of date: run build/scntool fields > docs/scn-format.md";
  test::TempDir dir;
  const test::ToolRun run = test::RunTool(dir, {"fields"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out == checked_in);
  // Every field of every record has its row, the hex cell's bits included.
  for (const char* row : {"| 38 | 1 byte | `total_strength` | 1..15 or 0 |", "| 1 | bits 4-7 | `zone` | 0..15",
                          "| 3 | bits 6-7 | `deployment_unknown_high_bits` |", "| 17 | 80 bytes | `reserved` |"})
    EXPECT_NE(checked_in.find(row), std::string::npos) << row;
}

}  // namespace
}  // namespace scn
