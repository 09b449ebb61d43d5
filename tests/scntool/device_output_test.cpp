// An output that is a device or a FIFO is written straight into, as a shell's redirection
// would: no file is made beside it and nothing takes its name.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

// stat follows links, so a link to a character device counts as one too.
bool IsCharacterDevice(const char* path) {
  struct stat st {};
  return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

TEST(DeviceOutput, DevicesAreWrittenIntoAndTheirFailuresTold) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  test::TempDir dir;
  test::WriteFile(test::In(dir, "A.SCN"), sample::DemoScenario());
  ASSERT_EQ(test::RunTool(dir, {"dump", "A.SCN", "-o", "A.json"}).status, 0);
  ASSERT_EQ(::symlink("/dev/null", test::In(dir, "null").c_str()), 0);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"dump", "A.SCN", "-o", "/dev/null"}, 0, ""},
      {{"build", "A.json", "-o", "/dev/null"}, 0, ""},
      {{"dump", "A.SCN", "-o", "null"}, 0, ""},  // a link to a device
      {{"dump", "A.SCN", "-o", "/dev/full"}, 2, "/dev/full: error: cannot be written: the disk is full\n"},
  };
  // Taken after A.json and the link exist, so that any name a run adds or removes shows as a
  // difference.
  const std::set<std::string> names = test::NamesIn(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const test::ToolRun run = test::RunTool(dir, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    // The link's name is relative to the temporary directory, where the tool runs and this test
    // does not, so its target is looked at instead.
    EXPECT_TRUE(IsCharacterDevice(c.args.back() == "null" ? "/dev/null" : c.args.back().c_str()));
    EXPECT_EQ(test::NamesIn(dir), names);
  }
}

TEST(DeviceOutput, AFifoIsWrittenToItsReader) {
  test::TempDir dir;
  test::WriteFile(test::In(dir, "A.SCN"), sample::DemoScenario());
  // The reader starts in the background because opening a FIFO for writing blocks until someone
  // reads; timeout ends a reader that no writer ever joins. wait lets cat finish `got` before cmp
  // holds it against an ordinary dump. Both copies are then removed, which leaves ls two names.
  const test::ToolRun run = test::RunToolScript(
      dir, "mkfifo pipe && { timeout 20 cat pipe > got & } && \"$SCNTOOL\" dump A.SCN -o pipe && wait && "
           "\"$SCNTOOL\" dump A.SCN -o file && cmp got file && rm got file && test -p pipe && ls");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "A.SCN\npipe\n") << "the FIFO stays, and no file is left beside it";
}

}  // namespace
}  // namespace scn
