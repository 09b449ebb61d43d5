// The operating system is reached from four rooms only: files/posix/ and files/windows/ (the
// files, the streams, the process) and consoles/terminal/ and consoles/windows/win32/ (the
// console). Every other room calls them through interfaces of plain C++ (files/*.h), so that
// another system needs only those rooms written again; Windows' own headers stay in its two.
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

// Paths are made relative to src, so a room's name such as files/posix can be compared with them
// directly.
const fs::path kSourceRoot = fs::path(SCNEDIT_SOURCE_DIR) / "src";

const std::set<std::string_view> kSystemRooms = {"files/posix", "files/windows", "consoles/terminal",
                                                 "consoles/windows/win32"};
// A part of kSystemRooms, kept apart so that a Windows header is refused in files/posix and
// consoles/terminal as well.
const std::set<std::string_view> kWindowsRooms = {"files/windows", "consoles/windows/win32"};

// The system's own headers by name; those in a folder (sys/, arpa/, netinet/ ...) by its folder.
const std::set<std::string_view> kPosixHeaders = {
    "aio.h",   "csignal",  "dirent.h", "dlfcn.h",  "fcntl.h",    "fnmatch.h", "ftw.h",    "glob.h",
    "grp.h",   "libgen.h", "mqueue.h", "netdb.h",  "poll.h",     "pthread.h", "pwd.h",    "sched.h",
    "semaphore.h", "signal.h", "spawn.h", "strings.h", "syslog.h", "termios.h", "unistd.h", "utime.h",
    "wordexp.h", "ucontext.h", "langinfo.h"};
const std::set<std::string_view> kWindowsHeaders = {
    "windows.h", "io.h", "direct.h", "process.h", "conio.h", "shlobj.h", "shellapi.h", "tchar.h", "share.h",
    "fileapi.h", "handleapi.h", "processenv.h", "synchapi.h", "libloaderapi.h", "errhandlingapi.h",
    "consoleapi.h", "winbase.h", "wincon.h", "winnt.h", "winerror.h", "winioctl.h", "winsock2.h"};
const std::set<std::string_view> kSystemFolders = {"arpa", "linux", "net", "netinet", "sys"};

// Drops the first and last character, so <unistd.h> and "unistd.h" give the same name. The
// delimiters must still be there: an empty string would make substr throw.
std::string NameOf(const std::string& header) { return header.substr(1, header.size() - 2); }

bool WindowsHeader(const std::string& header) { return kWindowsHeaders.contains(NameOf(header)); }

// With a folder in the name, only the part before the first slash decides: sys/stat.h gives sys
// and counts, files/file_handle.h gives files and does not. Without one, the whole name must be in
// one of the two header lists.
bool SystemHeader(const std::string& header) {
  const std::string name = NameOf(header);
  const auto slash = name.find('/');
  if (slash != std::string::npos) return kSystemFolders.contains(name.substr(0, slash));
  return kPosixHeaders.contains(name) || WindowsHeader(header);
}

// Builds the folder path up one part at a time and looks up each prefix whole.
// consoles/windows/win32/windows_console.cpp matches at the third step;
// consoles/windows/console_keys.cpp runs out after two and is in no room. Folders below a room
// belong to it, and a file directly in the root, such as main.cpp, has no parts to try.
bool InRoom(const fs::path& relative, const std::set<std::string_view>& rooms) {
  for (fs::path room; const auto& part : relative.parent_path()) {
    room /= part;
    if (rooms.contains(room.generic_string())) return true;
  }
  return false;
}

// What a source at `relative` may not include.
bool Refused(const fs::path& relative, const std::string& header) {
  // Must come before the general test: SystemHeader also accepts Windows headers, and kSystemRooms
  // would then let <windows.h> into files/posix.
  if (WindowsHeader(header)) return !InRoom(relative, kWindowsRooms);
  return SystemHeader(header) && !InRoom(relative, kSystemRooms);
}

TEST(PosixRoom, OnlyTheSystemsRoomsIncludeItsHeaders) {
  int included = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot)) {
    const fs::path relative = fs::relative(entry.path(), kSourceRoot);
    if (!entry.is_regular_file()) continue;
    // The callback answers which headers are allowed, hence the negation. One counter serves all
    // files, for the check after the loop.
    const auto faults = test::IncludeFaults(
        test::SourceText(entry.path()), [&](const std::string& header) { return !Refused(relative, header); },
        &included);
    EXPECT_EQ(faults, std::vector<std::string>{}) << relative.string();
  }
  // If no source were read, the loop would find no faults and pass; the count rules that out.
  EXPECT_GT(included, 500) << "the sources were not found or not read";
}

// Refused looks only at the text of its arguments, so the paths here need not exist.
TEST(PosixRoom, TheRuleTellsTheSystemFromTheRest) {
  struct Case {
    const char* path;
    const char* header;
    bool refused;
  };
  const Case cases[] = {
      {"files/posix/file_access.cpp", "<unistd.h>", false},
      {"files/posix/file_access.cpp", "<sys/stat.h>", false},
      {"files/windows/file_access.cpp", "<windows.h>", false},
      {"consoles/windows/win32/windows_console.cpp", "<windows.h>", false},
      {"consoles/windows/console_keys.cpp", "<windows.h>", true},
      {"consoles/terminal/ncurses_console.cpp", "<termios.h>", false},
      {"files/file_stamp.h", "<sys/stat.h>", true},
      {"files/in_place_write.cpp", "<fcntl.h>", true},
      {"files/posix/file_access.cpp", "<windows.h>", true},
      {"consoles/terminal/ncurses_console.cpp", "<io.h>", true},
      {"document/unsaved_copy.cpp", "<unistd.h>", true},
      {"scntool/files/x.cpp", "\"sys/stat.h\"", true},
      {"main.cpp", "<csignal>", true},
      {"files/file_stamp.h", "<cstdint>", false},
      {"document/unsaved_copy.cpp", "<cerrno>", false},
      {"scntool/cli_io.cpp", "<CLI/CLI.hpp>", false},
      {"picture/fonts.cpp", "<cairo.h>", false},
      {"files/file_lock.cpp", "\"files/file_handle.h\"", false},
      {"consoles/stop_requested.h", "<csignal>", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Refused(c.path, c.header), c.refused) << c.path << " " << c.header;
}

}  // namespace
}  // namespace scn
