// What every subcommand promises on the command line: its own --help, and output that depends
// on neither the locale nor the time zone, so it can be diffed and cached.
#include <gtest/gtest.h>

#include <sstream>

#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

// The subcommands scntool's own --help lists, so that a new one is held to the same rules.
std::vector<std::string> ListedSubcommands(const std::string& help) {
  std::vector<std::string> names;
  std::istringstream lines(help.substr(help.find("Subcommands:")));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line) && line.starts_with("  ")) names.push_back(line.substr(2, line.find(' ', 2) - 2));
  return names;
}

TEST(ScntoolCommandLine, EverySubcommandHasItsHelp) {
  test::TempDir dir;
  const test::ToolRun help = test::RunTool(dir, {"--help"});
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> names = ListedSubcommands(help.out);
  EXPECT_GE(names.size(), 7u) << help.out;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const test::ToolRun run = test::RunTool(dir, {name, "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Usage: scntool " + name + " [OPTIONS]"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

TEST(ScntoolCommandLine, OutputIsTheSameInEveryLocaleAndTimeZone) {
  test::TempDir dir;
  test::WriteFile(test::In(dir, "A.SCN"), sample::RandomScenario(7, 40, 40));
  const char* const environments[] = {"LC_ALL=C TZ=UTC", "LC_ALL=C.UTF-8 TZ=Pacific/Chatham",
                                      "LC_ALL=POSIX LANG=de_DE.UTF-8 TZ=America/St_Johns"};
  for (const auto& args : std::vector<std::vector<std::string>>{{"dump", "A.SCN"}, {"units", "A.SCN"}, {"check", "A.SCN"}}) {
    SCOPED_TRACE(args[0]);
    const test::ToolRun first = test::RunTool(dir, args, environments[0]);
    EXPECT_FALSE(first.out.empty());
    for (const char* environment : environments) {
      const test::ToolRun run = test::RunTool(dir, args, environment);
      EXPECT_EQ(run.status, first.status) << environment;
      EXPECT_TRUE(run.out == first.out) << environment;
      EXPECT_EQ(run.err, first.err) << environment;
    }
  }
}

}  // namespace
}  // namespace scn
