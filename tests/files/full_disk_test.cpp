// scntool's writes into a file with a second name, on a small file system that is all but
// full: a new content that does not fit leaves the file as it was, and the message says so.
// Root mounts the file system in a mount namespace of a child's own, which takes it away
// when the child ends, however it ends.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "format/scenario_file.h"
#include "interchange/json/scenario_json.h"
#include "support/child_process.h"
#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

using test::Bytes;
using test::In;

constexpr const char* kSkip = "skip: ";

// Runs `work` in a child with a 1 MiB file system mounted at `dir`/disk; its text, or why the
// file system could not be had, after kSkip.
std::string OnSmallDisk(const test::TempDir& dir, const std::function<std::string()>& work) {
  std::filesystem::create_directory(dir.path() / "disk");
  return test::InChild([&] {
    const auto why = [](const char* what) { return kSkip + std::string(what) + ": " + std::strerror(errno); };
    if (::unshare(CLONE_NEWNS) != 0) return why("no mount namespace of its own");
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return why("mounts not made private");
    if (::mount("tmpfs", In(dir, "disk").c_str(), "tmpfs", 0, "size=1m") != 0) return why("no small file system");
    return work();
  });
}

// Takes every free block of the disk with a file of its own, then gives `spare` bytes back;
// "" or what went wrong.
std::string FillUp(const std::string& disk, off_t spare) {
  const std::string filler = disk + "/filler";
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const Bytes block(4096, 0x55);
  off_t size = 0;
  while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) size += 4096;
  const bool full = errno == ENOSPC;
  const bool cut = ::ftruncate(fd, size > spare ? size - spare : 0) == 0;
  ::close(fd);
  return full && cut ? "" : "the disk was not filled\n";
}

// What a file holds, in words.
std::string Holding(const std::string& path, const Bytes& old_bytes, const Bytes& new_bytes) {
  const Bytes now = test::ReadBytes(path);
  if (now == old_bytes) return "the old scenario";
  if (now == new_bytes) return "the new scenario";
  return std::to_string(now.size()) + " bytes of neither";
}

std::string Outcome(const test::ToolRun& run, const std::string& disk, const Bytes& old_bytes, const Bytes& new_bytes) {
  return "status " + std::to_string(run.status) + "\n" + run.err + "t.scn: " +
         Holding(disk + "/t.scn", old_bytes, new_bytes) + "\nt2.scn: " + Holding(disk + "/t2.scn", old_bytes, new_bytes);
}

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
  }
  // The old scenario as disk/t.scn, with the second name disk/t2.scn; "" or what went wrong.
  std::string PutOld(const Bytes& old_bytes) {
    test::WriteFile(In(dir_, "disk/t.scn"), old_bytes);
    return ::link(In(dir_, "disk/t.scn").c_str(), In(dir_, "disk/t2.scn").c_str()) == 0 ? "" : "no second name\n";
  }
  std::string Run(const std::function<std::string()>& work) {
    std::string told = OnSmallDisk(dir_, work);
    if (told.starts_with(kSkip)) skipped_ = told.substr(std::strlen(kSkip));
    return told;
  }
  test::TempDir dir_;
  std::string skipped_;
};

TEST_F(FullDisk, BuildOverALinkedFileThatDoesNotFitLeavesItAsItWas) {
  const Bytes old_bytes = sample::DemoScenario();
  Bytes new_bytes = old_bytes;
  new_bytes.resize(old_bytes.size() + 600 * 1024, 0);  // records of 0s, then trailing bytes
  std::string error;
  const std::string json = DumpJson(*SplitScenario(new_bytes, error));
  test::WriteFile(In(dir_, "big.json"), Bytes(json.begin(), json.end()));
  const std::string told = Run([&] {
    const std::string set_up = PutOld(old_bytes) + FillUp(In(dir_, "disk"), 400 * 1024);
    const std::string full = set_up + Outcome(test::RunTool(dir_, {"build", "big.json", "-o", "disk/t.scn"}), In(dir_, "disk"),
                                     old_bytes, new_bytes);
    ::unlink(In(dir_, "disk/filler").c_str());
    const std::string room = Outcome(test::RunTool(dir_, {"build", "big.json", "-o", "disk/t.scn"}), In(dir_, "disk"),
                                     old_bytes, new_bytes);
    return full + "\n--- with room again\n" + room;
  });
  if (!skipped_.empty()) GTEST_SKIP() << skipped_;
  EXPECT_EQ(told,
            "status 2\n"
            "disk/t.scn: error: not written: no room can be made for the new content: the disk is full; the file is "
            "left as it was\n"
            "t.scn: the old scenario\nt2.scn: the old scenario\n"
            "--- with room again\n"
            "status 0\nt.scn: the new scenario\nt2.scn: the new scenario");
}

// The file's last 200 KB are a hole (a sparse file): writing them takes blocks the disk no
// longer has, though the file does not grow.
TEST_F(FullDisk, UnitsApplyInPlaceOnAFullDiskLeavesTheFileAsItWas) {
  Bytes old_bytes = sample::DemoScenario();
  const std::size_t blocks = old_bytes.size();
  old_bytes.resize(blocks + 200 * 1024, 0);
  Bytes new_bytes = old_bytes;
  new_bytes.at(scnfile::UnitOffset(1) + unit::TotalStrength.offset) = 5;
  const std::string sheet = "index,total_strength\r\n1,5\r\n";
  test::WriteFile(In(dir_, "edit.csv"), Bytes(sheet.begin(), sheet.end()));
  const std::string told = Run([&] {
    std::string set_up = PutOld(Bytes(old_bytes.begin(), old_bytes.begin() + static_cast<std::ptrdiff_t>(blocks)));
    if (::truncate(In(dir_, "disk/t.scn").c_str(), static_cast<off_t>(old_bytes.size())) != 0) set_up += "no hole\n";
    set_up += FillUp(In(dir_, "disk"), 0);
    return set_up + Outcome(test::RunTool(dir_, {"units", "disk/t.scn", "--apply", "edit.csv"}), In(dir_, "disk"), old_bytes,
                   new_bytes);
  });
  if (!skipped_.empty()) GTEST_SKIP() << skipped_;
  EXPECT_EQ(told,
            "status 2\n"
            "disk/t.scn: error: not written: no room can be made for the new content: the disk is full; the file is "
            "left as it was\n"
            "t.scn: the old scenario\nt2.scn: the old scenario");
}

}  // namespace
}  // namespace scn
