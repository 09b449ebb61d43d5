// With the JSON dump as the textconv, `git diff` of a scenario shows the changed field's line.
#include <gtest/gtest.h>

#include "support/tool_run.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"

namespace scn {
namespace {

TEST(GitTextconv, GitDiffShowsTheChangedFieldAsALine) {
  if (std::system("git --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no git";
  test::TempDir dir;
  const std::string in = "cd " + test::ShellQuoted(dir.path().string()) + " && ";
  const std::string textconv = test::ShellQuoted(std::string(SCNTOOL_BINARY) + " dump");
  test::Bytes scenario = sample::DemoScenario();
  test::WriteFile(test::In(dir, "DEMO.SCN"), scenario);
  // Patterns are matched with case; scenarios from DOS are often named in capitals.
  const std::string attributes = "*.[sS][cC][nN] diff=scn\n";
  test::WriteFile(test::In(dir, ".gitattributes"), test::Bytes(attributes.begin(), attributes.end()));
  ASSERT_EQ(std::system((in + "git init -q . && git config diff.scn.textconv " + textconv +
                         " && git add . && git -c user.name=t -c user.email=t@t commit -qm demo").c_str()),
            0);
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

}  // namespace
}  // namespace scn
