// Output that cannot be written is a failure: with standard output on a full disk, every
// subcommand that writes there says so on standard error and ends with status 2.
#include <gtest/gtest.h>

#include <unistd.h>

#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

TEST(FullStandardOutput, EveryWriterFailsWithAMessage) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  test::TempDir dir;
  test::WriteFile(test::In(dir, "A.SCN"), sample::DemoScenario());
  test::WriteFile(test::In(dir, sample::kDemoMapName), sample::DemoMap());
  test::WriteFile(test::In(dir, "R.SCN"), sample::RandomScenario(3, 20, 20));
  ASSERT_EQ(test::RunTool(dir, {"dump", "A.SCN", "-o", "A.json"}).status, 0);
  const std::vector<std::vector<std::string>> writers = {
      {"--version"},
      {"--help"},
      {"check", "--help"},
      {"dump", "A.SCN"},
      {"dump", "--textconv", "A.SCN"},
      {"dump", "--textconv", "A.json"},  // no scenario: its bytes in hex
      {"build", "A.json", "-o", "-"},
      {"diff", "A.SCN", "R.SCN"},
      {"check", "R.SCN"},
      {"check", "--json", "A.SCN"},  // the empty list
      {"fields"},
      {"units", "A.SCN"},
      {"units", "A.SCN", "--json"},
  };
  for (const auto& args : writers) {
    std::string command = "cd " + test::ShellQuoted(dir.path().string()) + " && " +
                          test::ShellQuoted(SCNTOOL_BINARY);
    for (const std::string& a : args) command += " " + test::ShellQuoted(a);
    SCOPED_TRACE(command);
    const int raw = std::system((command + " </dev/null >/dev/full 2>err.txt").c_str());
    EXPECT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(test::ReadText(test::In(dir, "err.txt")),
              "(standard output): error: cannot be written: the disk is full\n");
  }
}

}  // namespace
}  // namespace scn
