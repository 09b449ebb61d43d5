// With scntool as git's merge driver, set up as the README says, two branches that changed one
// scenario merge field by field.
#include <gtest/gtest.h>

#include "format/scenario_file.h"
#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

// `json` with the first `from` at or after `start` made `to`.
std::string Replaced(std::string json, std::size_t start, const std::string& from, const std::string& to) {
  // The text must occur at or after the start: when find fails, replace throws std::out_of_range,
  // so a changed dump layout fails the test instead of leaving the JSON unedited.
  return json.replace(json.find(from, start), from.size(), to);
}

// A throwaway repository with the demo committed on two branches. The setup sits in SetUp and not
// in a constructor because skipping and ASSERT both return from the function they stand in, and
// SetUp is where googletest then leaves out the test body.
class GitMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("git --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no git";
    test::WriteFile(test::In(dir, "DEMO.SCN"), sample::DemoScenario());
    // The README's set-up, with this build's scntool.
    ASSERT_EQ(Git("git init -q . && git config user.name t && git config user.email t@t && "
                  "echo '*.[sS][cC][nN] diff=scn merge=scn' >> .gitattributes && "
                  "git config merge.scn.name 'scenario fields' && "
                  "git config merge.scn.driver \"$SCNTOOL merge --git %O %A %B %P\" && "
                  "git add . && git commit -qm demo && git branch theirs")
                  .status,
              0);
  }
  test::ToolRun Git(const std::string& script) { return test::RunToolScript(dir, script); }
  // Commits the demo with `ours` changed on the current branch and `theirs` on the branch
  // theirs, and merges theirs.
  test::ToolRun MergeBranches(const std::function<void(test::Bytes&)>& ours,
                              const std::function<void(test::Bytes&)>& theirs) {
    // Both sides start from a fresh demo, which is also the last common commit, so git hands the
    // driver the demo as the base. Each change must really alter the file, or there is nothing to
    // commit and the status check fails.
    test::Bytes file = sample::DemoScenario();
    theirs(file);
    EXPECT_EQ(Git("git checkout -q theirs").status, 0);
    test::WriteFile(test::In(dir, "DEMO.SCN"), file);
    // The lone dash returns to the branch that was current before, whatever name git init gave it.
    EXPECT_EQ(Git("git commit -qam theirs && git checkout -q -").status, 0);
    file = sample::DemoScenario();
    ours(file);
    test::WriteFile(test::In(dir, "DEMO.SCN"), file);
    EXPECT_EQ(Git("git commit -qam ours").status, 0);
    // Merges with ours checked out; --no-edit keeps git from opening an editor for the message of
    // the merge commit.
    return Git("git merge -q --no-edit theirs");
  }
  test::TempDir dir;
};

TEST_F(GitMerge, EditsOfDifferentFieldsMergeCleanly) {
  const test::ToolRun merge = MergeBranches(
      [](test::Bytes& f) { f[scnfile::kHeaderOffset + header::BrilliantTurns.offset] = 5; },
      [](test::Bytes& f) { sample::SetUnitField(f, 3, unit::ExperienceLevel, 300); });
  ASSERT_EQ(merge.status, 0) << merge.out << merge.err;
  // Empty output means that the merge was committed and that the driver left no untracked file,
  // such as a conflict report.
  EXPECT_EQ(Git("git status --porcelain").out, "");

  // HEAD is the merge, its first parent the commit of ours, and the parent of that the demo, hence
  // HEAD~2. The expected file is made from this dump by editing text and building it, without the
  // merge code.
  const test::ToolRun dump = test::RunToolScript(dir, "git show HEAD~2:DEMO.SCN | $SCNTOOL dump -");
  std::string json = Replaced(dump.out, dump.out.find("\"header\""), "\"brilliant_turns\": 18,", "\"brilliant_turns\": 5,");
  std::size_t unit_3 = json.find("\"units\"");
  // Each round moves to the next record's opening key, so after four rounds the position is at
  // units[3] and the replacement below cannot hit an earlier unit.
  for (int u = 0; u <= 3; ++u) unit_3 = json.find("{\"unknown_0\"", unit_3 + 1);
  json = Replaced(json, unit_3, "\"experience_level\": 150,", "\"experience_level\": 300,");
  test::WriteFile(test::In(dir, "expected.json"), test::Bytes(json.begin(), json.end()));
  ASSERT_EQ(test::RunTool(dir, {"build", "expected.json", "-o", "expected.scn"}).status, 0);
  EXPECT_TRUE(test::ReadBytes(test::In(dir, "DEMO.SCN")) == test::ReadBytes(test::In(dir, "expected.scn")));
}

TEST_F(GitMerge, AConflictLeavesTheFileInConflictWithTheReport) {
  test::Bytes ours;
  const test::ToolRun merge = MergeBranches(
      [&ours](test::Bytes& f) {
        sample::SetUnitField(f, 3, unit::ExperienceLevel, 400);
        // Kept to compare with the file after the merge.
        ours = f;
      },
      [](test::Bytes& f) {
        sample::SetUnitField(f, 3, unit::ExperienceLevel, 500);
        // A change that conflicts with nothing. It is still missing from the file afterwards,
        // which stays ours byte for byte, and it is not in the report.
        f[scnfile::kHeaderOffset + header::Ground.offset] = 1;
      });
  EXPECT_NE(merge.status, 0);
  EXPECT_NE(merge.out.find("CONFLICT"), std::string::npos) << merge.out;
  EXPECT_EQ(Git("git diff --name-only --diff-filter=U").out, "DEMO.SCN\n");
  EXPECT_TRUE(test::ReadBytes(test::In(dir, "DEMO.SCN")) == ours);
  // The path, then the base value, ours and theirs.
  const char* const report = "units[3].experience_level: 150 -> 400 | 500\n";
  EXPECT_EQ(test::ReadText(test::In(dir, "DEMO.SCN.conflicts")), report);
  // The command prints the saved report again and returns 1 while there are conflicts to show.
  const test::ToolRun shown = test::RunTool(dir, {"merge", "--conflicts", "DEMO.SCN"});
  EXPECT_EQ(shown.out, report);
  EXPECT_EQ(shown.status, 1);
}

}  // namespace
}  // namespace scn
