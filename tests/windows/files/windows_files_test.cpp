// The file layer on Windows (run under wine by tests/windows): a save replaces a file another
// program has open, a new file never takes a name that is taken, writers take turns through the
// lock while readers are never kept out, two names of one file are told from two files, and
// names beyond ASCII reach the disk as the letters they are.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "files/directory_entries.h"
#include "files/file_input.h"
#include "files/file_lock.h"
#include "files/file_presence.h"
#include "files/locked_file.h"
#include "files/safe_write.h"

namespace scn {
namespace {

namespace fs = std::filesystem;

// The u8string route fixes the bytes as UTF-8; path::string() would convert to the system's code
// page, which may lack the letters the tests use.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A folder of its own for each test, removed after it.
class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps two runs at the same time apart, and the test name keeps tests
    // apart. A number can come round again, so leftovers under the same name are removed before
    // the folder is made.
    folder_ = fs::temp_directory_path() / ("scn-files-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The lock test shortens the patience for the whole process. Restoring it here also covers a
    // test that an ASSERT ended early.
    SetLockPatience(kLockPatience);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string In(std::u8string_view name) const { return Utf8(folder_ / name); }

  std::string Content(const std::string& path) const {
    std::string why;
    const auto bytes = ReadWholeFile(path, why);
    // EXPECT, since ASSERT needs a function returning void. An unreadable file is a recorded
    // failure, and the caller goes on with "".
    EXPECT_TRUE(bytes) << why;
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
  }

  void Write(const std::string& path, std::string_view text, WriteMode mode = WriteMode::kCreateOrReplace) const {
    const WriteFailure failure = WriteWhole(path, Bytes(text), mode);
    // A failed ASSERT leaves this helper but not the test that called it, so the later checks
    // still run and may fail as well.
    ASSERT_FALSE(failure.Failed()) << WriteFailureText(failure);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(Utf8(entry.path().filename()));
    // A directory iterator gives no fixed order. Every name in the folder is kept, so a temporary
    // left by a save shows up in the comparison.
    std::sort(names.begin(), names.end());
    return names;
  }

  // A handle of another program's: reading, letting every other program read, write and rename.
  HANDLE OpenAsReader(const std::string& path) const {
    // Built from char8_t so that the bytes are decoded as UTF-8, the reverse of Utf8.
    const fs::path wide = fs::path(std::u8string(path.begin(), path.end()));
    return ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  fs::path folder_;
};

TEST_F(WindowsFiles, ASaveReplacesAFileAnotherProgramHasOpenAndLeavesNoTemporary) {
  const std::string path = In(u8"GAME.SCN");
  Write(path, "old content");
  const HANDLE reader = OpenAsReader(path);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  Write(path, "new content, longer");
  EXPECT_EQ(Content(path), "new content, longer");
  ::CloseHandle(reader);
  EXPECT_EQ(Names(), std::vector<std::string>{"GAME.SCN"});
}

// Many programs open a file for reading without letting it be renamed or removed meanwhile: the
// file cannot be replaced then, so the save goes into the file itself.
TEST_F(WindowsFiles, ASaveGoesIntoAFileAnotherProgramKeepsFromBeingReplaced) {
  const std::string path = In(u8"HELD.SCN");
  Write(path, "old content");
  const fs::path wide = folder_ / "HELD.SCN";
  // Unlike OpenAsReader, this leaves out FILE_SHARE_DELETE, so Windows refuses to rename or delete
  // the file while the handle is open.
  const HANDLE reader = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  // Shorter than the old text on purpose: written in place without cutting the file, it would read
  // back as "new content".
  Write(path, "new");
  ::CloseHandle(reader);
  EXPECT_EQ(Content(path), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"HELD.SCN"});
}

TEST_F(WindowsFiles, ANewFileNeverTakesATakenName) {
  const std::string path = In(u8"NEW.SCN");
  Write(path, "first", WriteMode::kCreateOnly);
  // Calls WriteWhole itself, because Write would count the expected refusal as a failure.
  const WriteFailure second = WriteWhole(path, Bytes("second"), WriteMode::kCreateOnly);
  EXPECT_EQ(second.step, WriteStep::kExists);
  EXPECT_EQ(Content(path), "first");
  EXPECT_EQ(Names(), std::vector<std::string>{"NEW.SCN"});
}

TEST_F(WindowsFiles, TheLockKeepsASecondWriterWaitingThenLocked) {
  const std::string path = In(u8"LOCKED.SCN");
  Write(path, "held");
  SetLockPatience(std::chrono::milliseconds(300));
  LockedOpen first = OpenLocked(path);
  ASSERT_TRUE(first.file) << WriteFailureText(first.failure);

  const auto started = std::chrono::steady_clock::now();
  // Both opens come from this one process, so the lock has to hold between two opens and not just
  // between programs.
  const LockedOpen second = OpenLocked(path);
  EXPECT_FALSE(second.file);
  EXPECT_EQ(second.failure.step, WriteStep::kLocked);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  EXPECT_EQ(WriteWhole(path, Bytes("other"), WriteMode::kCreateOrReplace).step, WriteStep::kLocked);
  EXPECT_EQ(Content(path), "held") << "a reader is never kept out by the lock";

  // Letting go of the file object releases the lock, and the next open succeeds.
  first.file.reset();
  EXPECT_TRUE(OpenLocked(path).file);
}

TEST_F(WindowsFiles, TwoNamesOfOneFileAreToldFromTwoFilesAndBothGetTheSave) {
  const std::string path = In(u8"A.SCN"), link = In(u8"LINK.SCN"), copy = In(u8"COPY.SCN");
  Write(path, "old");
  Write(copy, "old");
  ASSERT_TRUE(::CreateHardLinkW(fs::path(folder_ / "LINK.SCN").c_str(), fs::path(folder_ / "A.SCN").c_str(), nullptr));
  EXPECT_TRUE(NameOneFile(path, link));
  // The copy has the same bytes, so comparing contents could not tell the two cases apart.
  EXPECT_FALSE(NameOneFile(path, copy));

  // Renaming a new file over LINK.SCN would split the pair and leave "old" under A.SCN.
  Write(link, "new");
  EXPECT_EQ(Content(path), "new");
  EXPECT_EQ(Content(link), "new");
  EXPECT_TRUE(NameOneFile(path, link)) << "the save kept the two names one file";
}

TEST_F(WindowsFiles, NamesBeyondAsciiAreTheirOwnLettersOnDisk) {
  const std::string path = In(u8"Ü£.SCN");
  Write(path, "pounds");
  // Spelled by code point, so this check does not depend on the UTF-8 conversion under test.
  EXPECT_TRUE(fs::exists(folder_ / L"\u00DC\u00A3.SCN"));
  EXPECT_EQ(Content(path), "pounds");
  Write(path, "replaced");
  EXPECT_EQ(Content(path), "replaced");
  // The lower-case pattern has to find the upper-case extension.
  const DirectoryListing listing = ListDirectory(Utf8(folder_), "*.scn");
  ASSERT_EQ(listing.error, "");
  ASSERT_EQ(listing.entries.size(), 2u);
  // U+00DC is C3 9C in UTF-8 and U+00A3 is C2 A3.
  EXPECT_EQ(listing.entries[1].name, "\xC3\x9C\xC2\xA3.SCN");
}

TEST_F(WindowsFiles, AStaleTemporaryGoesAndALivingOneStays) {
  const std::string path = In(u8"T.SCN");
  Write(path, "old");
  const fs::path stale = folder_ / ".T.SCN.saving-ABCDEF", living = folder_ / ".T.SCN.saving-QWERTY";
  Write(Utf8(stale), "left by a crash", WriteMode::kCreateOnly);
  Write(Utf8(living), "another save's", WriteMode::kCreateOnly);
  // The open handle is all that sets the living temporary apart from the stale one. It shares
  // deletion, so Windows itself would not stop a removal; the names are read after it closes, when
  // a pending deletion would have taken effect.
  const HANDLE held = OpenAsReader(Utf8(living));
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Write(path, "new");
  ::CloseHandle(held);
  EXPECT_EQ(Names(), (std::vector<std::string>{".T.SCN.saving-QWERTY", "T.SCN"}));
}

// The picker's paths: a drive or a server's share is the root, "\\" is a separator as "/" is.
TEST(WindowsPaths, DrivesAndSharesAreRoots) {
  struct Case {
    const char* path;
    const char* normal;
    const char* parent;
  };
  // In the fourth case ".." cancels Games, "." and the last separator drop out, and C:/x/SCENARIO
  // is left. In the fifth the second ".." stops at C:/. A root is its own parent.
  const Case cases[] = {
      {"C:/", "C:/", "C:/"},
      {"C:", "C:/", "C:/"},
      {"C:\\Games", "C:/Games", "C:/"},
      {"C:\\Games\\..\\x\\.\\SCENARIO\\", "C:/x/SCENARIO", "C:/x"},
      {"C:/Games/../..", "C:/", "C:/"},
      {"//server/share/a/../b", "//server/share/b", "//server/share/"},
      {"\\\\server\\share", "//server/share/", "//server/share/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalPath(c.path), c.normal) << c.path;
    EXPECT_EQ(ParentPath(c.path), c.parent) << c.path;
  }
  // Joining keeps the separators as given and adds "/" just where the folder does not end in one.
  EXPECT_EQ(JoinPath("C:\\Games\\", "A.SCN"), "C:\\Games\\A.SCN");
  EXPECT_EQ(JoinPath("C:/Games", "A.SCN"), "C:/Games/A.SCN");
}

TEST_F(WindowsFiles, TheWorkingFolderIsADrivePathWithSlashes) {
  const std::string working = WorkingDirectory();
  ASSERT_GE(working.size(), 3u);
  EXPECT_EQ(working.substr(1, 2), ":/") << working;
  EXPECT_EQ(working.find('\\'), std::string::npos) << working;
  // The first three characters, such as "C:/", are the root of the drive.
  const DirectoryListing root = ListDirectory(working.substr(0, 3), "*");
  ASSERT_EQ(root.error, "");
  EXPECT_TRUE(root.entries.empty() || root.entries[0].name != "..") << "a drive's root has no parent";
}

}  // namespace
}  // namespace scn
