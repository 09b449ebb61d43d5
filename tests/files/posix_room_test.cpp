// The operating system is reached from the files/ room (the files, the streams, the process) and
// the consoles' system rooms only: consoles/terminal/ (the terminal) and consoles/windows/win32/
// (the Win32 console). Every other room calls them, so that another system needs only those
// written again.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/include_lines.h"

namespace scn {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(SCNEDIT_SOURCE_DIR) / "src";

const std::set<std::string_view> kSystemRooms = {"files", "consoles/terminal", "consoles/windows/win32"};

// The system's own headers by name; those in a folder (sys/, arpa/, netinet/ ...) by its folder.
const std::set<std::string_view> kSystemHeaders = {
    "aio.h",   "csignal",  "dirent.h", "dlfcn.h",  "fcntl.h",    "fnmatch.h", "ftw.h",    "glob.h",
    "grp.h",   "libgen.h", "mqueue.h", "netdb.h",  "poll.h",     "pthread.h", "pwd.h",    "sched.h",
    "semaphore.h", "signal.h", "spawn.h", "strings.h", "syslog.h", "termios.h", "unistd.h", "utime.h",
    "windows.h", "wordexp.h"};
const std::set<std::string_view> kSystemFolders = {"arpa", "linux", "net", "netinet", "sys"};

bool SystemHeader(const std::string& header) {
  const std::string name = header.substr(1, header.size() - 2);
  const auto slash = name.find('/');
  return slash == std::string::npos ? kSystemHeaders.contains(name) : kSystemFolders.contains(name.substr(0, slash));
}

bool InSystemRoom(const fs::path& relative) {
  for (fs::path room; const auto& part : relative.parent_path()) {
    room /= part;
    if (kSystemRooms.contains(room.generic_string())) return true;
  }
  return false;
}

TEST(PosixRoom, OnlyFilesAndTheTerminalIncludeTheSystemsHeaders) {
  int included = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot)) {
    const fs::path relative = fs::relative(entry.path(), kSourceRoot);
    if (!entry.is_regular_file() || InSystemRoom(relative)) continue;
    const auto faults = test::IncludeFaults(
        test::SourceText(entry.path()), [](const std::string& header) { return !SystemHeader(header); }, &included);
    EXPECT_EQ(faults, std::vector<std::string>{}) << relative.string();
  }
  EXPECT_GT(included, 500) << "the sources were not found or not read";
}

TEST(PosixRoom, TheRuleTellsTheSystemFromTheRest) {
  for (const char* header : {"<unistd.h>", "<fcntl.h>", "<sys/stat.h>", "<sys/types.h>", "<dirent.h>", "<signal.h>",
                             "<csignal>", "<dlfcn.h>", "<termios.h>", "<arpa/inet.h>", "\"sys/stat.h\""})
    EXPECT_TRUE(SystemHeader(header)) << header;
  for (const char* header : {"<cstdio>", "<cerrno>", "<string>", "<cairo.h>", "<CLI/CLI.hpp>",
                             "\"files/posix_file.h\"", "\"consoles/stop_requested.h\""})
    EXPECT_FALSE(SystemHeader(header)) << header;
  for (const char* path : {"files/posix_file.cpp", "consoles/terminal/ncurses_console.cpp"})
    EXPECT_TRUE(InSystemRoom(path)) << path;
  for (const char* path : {"document/unsaved_copy.cpp", "consoles/browser/browser_keys.cpp", "consoles/typed_keys.cpp",
                           "scntool/files/x.cpp", "main.cpp"})
    EXPECT_FALSE(InSystemRoom(path)) << path;
}

}  // namespace
}  // namespace scn
