// What the build found the system to offer (system_features.h) is what runs: where it offers no
// unnamed file a save's new content has a hidden name first, and each program says which lock
// its writers take turns by. The portable build runs the same tests with every fallback.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "files/file_lock.h"
#include "files/file_replacement.h"
#include "support/file_bytes.h"
#include "support/tool_run.h"
#include "system_features.h"

namespace scn {
namespace {

constexpr bool kUnnamedFiles = SCN_HAVE_O_TMPFILE && (SCN_HAVE_PROC_SELF || SCN_HAVE_AT_EMPTY_PATH);

TEST(SystemFallbacks, ANewFileIsNamedBeforeItsTimeExactlyWhereTheSystemHasNoUnnamedFiles) {
  test::TempDir dir;
  const std::string target = test::In(dir, "T.SCN");
  std::set<std::string> while_made;
  NewFile file;
  file.path = target;
  file.fill = [](const FileHandle&) { return 0; };
  file.made = [&](const FileHandle&) { while_made = test::NamesIn(dir); };
  ASSERT_FALSE(PutNewFile(file).Failed());
  std::set<std::string> hidden;
  for (const std::string& name : while_made)
    if (name.starts_with(TemporaryPrefix("T.SCN"))) hidden.insert(name);
  EXPECT_EQ(hidden.size(), kUnnamedFiles ? 0u : 1u);
  EXPECT_EQ(test::NamesIn(dir), std::set<std::string>{"T.SCN"});
}

TEST(SystemFallbacks, BothProgramsNameTheLockTheirWritersTakeTurnsBy) {
  EXPECT_EQ(LockKind(), SCN_HAVE_OFD_LOCKS ? "fcntl open-file lock" : "flock");
  test::TempDir dir;
  const std::string line = "\nfile lock: " + std::string(LockKind()) + "\n";
  for (const char* program : {SCNEDIT_BINARY, SCNTOOL_BINARY}) {
    const test::ToolRun run = test::RunProgramIn(dir, program, {"--version"});
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_TRUE(run.out.ends_with(line)) << program << ": " << run.out;
  }
}

}  // namespace
}  // namespace scn
