// git shows a scenario's changes through scntool as its textconv: with the JSON dump, `git diff`
// shows the changed field's line; with the textconv the README gives (scntool-textconv), git
// reads a whole history, through a copy cut short and an empty one, and shows each change as its
// record's line.
#include <gtest/gtest.h>

#include <filesystem>

#include "format/scenario_file.h"
#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

bool HaveGit() { return std::system("git --version >/dev/null 2>&1") == 0; }

// A shell command's start that runs the rest inside `dir`.
std::string InDir(const test::TempDir& dir) { return "cd " + test::ShellQuoted(dir.path().string()) + " && "; }

// scntool under the name the README gives git.
std::string TextconvProgram() {
  return (std::filesystem::path(SCNTOOL_BINARY).parent_path() / "scntool-textconv").string();
}

// A repository in `dir` whose scenarios git shows through `textconv` (a shell word); the exit status.
int InitWithTextconv(const test::TempDir& dir, const std::string& textconv) {
  // Patterns are matched with case; scenarios from DOS are often named in capitals.
  const std::string attributes = "*.[sS][cC][nN] diff=scn\n";
  test::WriteFile(test::In(dir, ".gitattributes"), test::Bytes(attributes.begin(), attributes.end()));
  return std::system((InDir(dir) + "git init -q . && git config diff.scn.textconv " + textconv).c_str());
}

TEST(GitTextconv, GitDiffShowsTheChangedFieldAsALine) {
  if (!HaveGit()) GTEST_SKIP() << "no git";
  test::TempDir dir;
  const std::string in = InDir(dir);
  test::Bytes scenario = sample::DemoScenario();
  test::WriteFile(test::In(dir, "DEMO.SCN"), scenario);
  ASSERT_EQ(InitWithTextconv(dir, test::ShellQuoted(std::string(SCNTOOL_BINARY) + " dump")), 0);
  ASSERT_EQ(std::system((in + "git add . && git -c user.name=t -c user.email=t@t commit -qm demo").c_str()), 0);
  scenario[scnfile::UnitOffset(4) + unit::ExperienceLevel.offset] = 44;  // units[3]: 150 -> 300
  scenario[scnfile::UnitOffset(4) + unit::ExperienceLevel.offset + 1] = 1;
  test::WriteFile(test::In(dir, "DEMO.SCN"), scenario);
  ASSERT_EQ(std::system((in + "git diff > diff.txt").c_str()), 0);
  const std::string diff = test::ReadText(test::In(dir, "diff.txt"));
  EXPECT_NE(diff.find("\n-    {\"unknown_0\""), std::string::npos) << diff;
  EXPECT_NE(diff.find("\"experience_level\": 300,"), std::string::npos) << diff;
  EXPECT_EQ(diff.find("Binary files"), std::string::npos);
  std::size_t changed = 0;
  for (std::size_t at = diff.find("\n+ "); at != std::string::npos; at = diff.find("\n+ ", at + 1)) ++changed;
  EXPECT_EQ(changed, 1u) << diff;
}

TEST(GitHistory, LogThroughACutAndAnEmptyCopyShowsEveryCommit) {
  if (!HaveGit()) GTEST_SKIP() << "no git";
  test::TempDir dir;
  const std::string in = InDir(dir);
  const std::string git = "git -c user.name=t -c user.email=t@t ";
  const auto commit = [&](const test::Bytes& scenario, const std::string& message) {
    test::WriteFile(test::In(dir, "DEMO.SCN"), scenario);
    return std::system((in + git + "add . && " + git + "commit -qm " + message).c_str());
  };
  ASSERT_EQ(InitWithTextconv(dir, test::ShellQuoted(TextconvProgram())), 0);

  test::Bytes demo = sample::DemoScenario();
  ASSERT_EQ(commit(demo, "whole"), 0);
  ASSERT_EQ(commit(test::Bytes(demo.begin(), demo.begin() + 100), "cut"), 0);
  ASSERT_EQ(commit({}, "empty"), 0);
  ASSERT_EQ(commit(demo, "whole-again"), 0);
  demo[scnfile::UnitOffset(4) + unit::ExperienceLevel.offset] = 44;  // units[3]: 150 -> 300
  demo[scnfile::UnitOffset(4) + unit::ExperienceLevel.offset + 1] = 1;
  ASSERT_EQ(commit(demo, "changed"), 0);

  ASSERT_EQ(std::system((in + "git log -p > log.txt 2> err.txt").c_str()), 0);
  const std::string log = test::ReadText(test::In(dir, "log.txt"));
  EXPECT_EQ(test::ReadText(test::In(dir, "err.txt")), "");
  for (const char* shown : {"\n+not a scenario, shown as its 100 bytes in hex: The file is too short: 100 bytes",
                            "\n+bytes 96: ", "\n-bytes 96: ",
                            "\n+not a scenario, shown as its 0 bytes in hex: The file is too short: 0 bytes",
                            "\n-scenario: 36 unit records, 0 bytes after them", " experience_level=300 "})
    EXPECT_NE(log.find(shown), std::string::npos) << shown << " is not in\n" << log;
  EXPECT_EQ(log.find("Binary files"), std::string::npos);
  // Of the last commit's change, one line out and one in: the unit's.
  const std::string last = log.substr(0, log.find("\ncommit "));
  std::size_t lines_in = 0;
  for (std::size_t at = last.find("\n+"); at != std::string::npos; at = last.find("\n+", at + 1))
    lines_in += last.compare(at, 5, "\n+++ ") != 0;
  EXPECT_EQ(lines_in, 1u) << last;
  EXPECT_NE(last.find("\n+units[3]: "), std::string::npos) << last;
}

TEST(GitHistory, TheTextconvNameIsDumpTextconv) {
  test::TempDir dir;
  test::WriteFile(test::In(dir, "DEMO.SCN"), sample::DemoScenario());
  const test::ToolRun named = test::RunProgramIn(dir, TextconvProgram(), {"DEMO.SCN"});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.out, test::RunTool(dir, {"dump", "--textconv", "DEMO.SCN"}).out);
  EXPECT_EQ(named.out.rfind("scenario: 36 unit records", 0), 0u);
}

}  // namespace
}  // namespace scn
