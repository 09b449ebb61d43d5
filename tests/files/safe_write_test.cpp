/*
 * Checks that WriteFileSafely leaves either the whole new content or the untouched old file, and
 * no stray names beside it. The fixture gives each parameterized test its own folder and switches
 * the kind of temporary through a setting outside the fixture, which has to be put back
 * afterwards. Most tests compare both the bytes of the file and the list of names in the folder,
 * since a forgotten temporary shows only in the latter. Size limits and signals are applied to
 * forked children, so that the test process survives them.
 */
#include "files/safe_write.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/document_edits.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "files/file_replacement.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "document/scenario_document.h"
#include "files/scenario_io.h"
#include "consoles/terminal/ncurses_restore.h"

namespace scn {
namespace {

using test::Bytes;

// Each test runs once with unnamed temporaries (as on most Linux disks) and once with named ones
// (as where the file system has no unnamed files).
class SafeWrite : public ::testing::TestWithParam<bool> {
 protected:
  // Children forked by a test inherit this setting, so their saves use the same kind of temporary.
  void SetUp() override { UseNamedTemporariesOnly(GetParam()); }
  void TearDown() override { UseNamedTemporariesOnly(false); }
  std::string Path(const std::string& name) const { return test::In(dir, name); }
  test::TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(Temporaries, SafeWrite, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

Bytes Filled(std::size_t size, std::uint8_t value) { return Bytes(size, value); }

// Follows links, and drops the file type bits from the mode. As `st` starts zeroed, a path that
// cannot be read gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST_P(SafeWrite, MakesAndReplacesWholeFilesAndLeavesNoOtherName) {
  const std::string path = Path("out.json");
  // A fixed mask makes the expected mode independent of the caller's environment: 0666 without 022
  // is 0644. The later chmod to 0640 gives a mode this mask would not produce, so keeping it can
  // be told from making it anew.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(WriteFileSafely(path, Filled(5000, 1), WriteMode::kCreateOnly), "");
  EXPECT_EQ(ModeOf(path), 0644u);
  ::chmod(path.c_str(), 0640);
  EXPECT_EQ(WriteFileSafely(path, Filled(10, 2), WriteMode::kCreateOrReplace), "");
  ::umask(mask);
  EXPECT_EQ(test::ReadBytes(path), Filled(10, 2));
  EXPECT_EQ(ModeOf(path), 0640u) << "a replaced file keeps its permission bits";
  EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"out.json"}));
}

TEST_P(SafeWrite, ALinkIsFollowedToTheFileItNames) {
  test::WriteFile(Path("target"), Filled(3, 3));
  // The link's text is relative, so it has to be resolved from the link's folder and not from the
  // working directory.
  ASSERT_EQ(::symlink("target", Path("link").c_str()), 0);
  EXPECT_EQ(WriteFileSafely(Path("link"), Filled(4, 4), WriteMode::kCreateOrReplace), "");
  struct stat st {};
  // lstat looks at the link itself; stat would report the target and could not show whether the
  // link was replaced by a plain file.
  ASSERT_EQ(::lstat(Path("link").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(test::ReadBytes(Path("target")), Filled(4, 4));
  EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"link", "target"}));
}

TEST_P(SafeWrite, AFailureSaysWhyAndChangesNothing) {
  struct Case {
    const char* name;
    std::string file;
    WriteMode mode;
    std::function<void()> limit;  // in the child, before the write
    std::string reason;
  };
  const Case cases[] = {
      {"create-only over a file", "old", WriteMode::kCreateOnly, [] {}, "it already exists"},
      {"no such folder", "missing/new", WriteMode::kCreateOrReplace, [] {},
       "its folder cannot be opened: it does not exist"},
      {"a folder in the way", "folder", WriteMode::kCreateOrReplace, [] {},
       "the file cannot be opened for writing: it is a directory"},
      {"the disk is full", "old", WriteMode::kCreateOrReplace,
       [] {
         // The limit lets through the first 4096 of the 10000 new bytes, so the failure comes with
         // the writing under way; the expected reason therefore speaks of the file's size.
         const rlimit small{4096, 4096};
         ::setrlimit(RLIMIT_FSIZE, &small);
       },
       "the new file cannot be written: the file would grow larger than allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(Path("old"), Filled(100, 7));
    std::filesystem::create_directories(dir.path() / "folder");
    const std::string reason = test::InChild([&] {
      c.limit();
      return WriteFileSafely(Path(c.file), Filled(10000, 8), c.mode);
    });
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(test::ReadBytes(Path("old")), Filled(100, 7));
    EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"folder", "old"}));
  }
}

// Content made a piece at a time goes whole into the file, also where it must be written into
// the file itself (a second name); a maker that fails midway leaves the file as it was.
TEST_P(SafeWrite, MadeContentIsWrittenWholeOrNotAtAll) {
  // Makes three pieces of 1000 bytes filled with 0, 1 and 2. maker(2) hands over 2000 bytes and
  // then reports EIO; maker(-1) matches no piece number and completes all 3000. An error from
  // `write` is passed back at once.
  const auto maker = [](int fail_after) {
    return [fail_after](const PieceWriter& write) {
      for (int piece = 0; piece < 3; ++piece) {
        if (piece == fail_after) return EIO;
        if (const int e = write(Filled(1000, static_cast<std::uint8_t>(piece)))) return e;
      }
      return 0;
    };
  };
  Bytes whole;
  for (int piece = 0; piece < 3; ++piece) whole.resize(whole.size() + 1000, static_cast<std::uint8_t>(piece));
  for (const bool second_name : {false, true}) {
    SCOPED_TRACE(second_name ? "a file with a second name" : "a file of one name");
    test::WriteFile(Path("old"), Filled(100, 7));
    if (second_name) {
      ASSERT_EQ(::link(Path("old").c_str(), Path("other").c_str()), 0);
    }
    // The 2000 bytes made before the error are far more than the 100 in the file, so writing them
    // straight into it would show in the next check.
    EXPECT_NE(WriteFileSafely(Path("old"), maker(2), WriteMode::kCreateOrReplace), "");
    EXPECT_EQ(test::ReadBytes(Path("old")), Filled(100, 7));
    EXPECT_EQ(WriteFileSafely(Path("old"), maker(-1), WriteMode::kCreateOrReplace), "");
    EXPECT_EQ(test::ReadBytes(Path("old")), whole);
    if (second_name) {
      EXPECT_EQ(test::ReadBytes(Path("other")), whole) << "written into the file itself";
    }
    // In the first round there is no such file and remove just returns false. After the second it
    // clears the extra link, so that the last list of names holds only "new" and "old".
    std::filesystem::remove(Path("other"));
  }
  EXPECT_EQ(WriteFileSafely(Path("new"), maker(-1), WriteMode::kCreateOnly), "");
  EXPECT_EQ(test::ReadBytes(Path("new")), whole);
  EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"new", "old"}));
}

// A child that saves over and over, with the program's own signal handlers armed, until the
// test stops it; it says when the first save is done. `save` returns false on a failure.
pid_t StartSavingChild(const std::function<bool(std::uint64_t round)>& save) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  // The child never returns from its branch: it saves until a signal ends it, or leaves by _exit,
  // which skips exit handlers and the flushing of buffers copied from the test process.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    TerminalGuard::Arm("");
    for (std::uint64_t round = 0;; ++round) {
      if (!save(round)) ::_exit(3);
      if (round == 0 && ::write(ready[1], "r", 1) != 1) ::_exit(4);
    }
  }
  ::close(ready[1]);
  char byte = 0;
  // The parent has closed its own writing end, so a child that dies before its first save gives
  // end of file here instead of a wait without end. The answer is then -1.
  if (::read(ready[0], &byte, 1) != 1) byte = 0;
  ::close(ready[0]);
  return byte == 'r' ? pid : -1;
}

// Two versions of a large file and the save that writes the one of a round.
struct LargeSave {
  // The file starts as `first`, and even rounds must write `second`, odd ones `first`. Successive
  // saves thus change the content, and either version is a valid outcome at any moment.
  const char* name;
  Bytes first, second;
  std::function<bool(const std::string& path, std::uint64_t round)> save;
};

std::vector<LargeSave> LargeSaves() {
  // The F9 save: a scenario whose file carries 4 MB past its blocks, saved with its header
  // changed back and forth.
  Bytes scenario = sample::RandomScenario(41, 10, 10);
  scenario.resize(scenario.size() + (4 << 20), 0xC3);
  Bytes changed = scenario;
  // Flipping all bits of one byte is its own inverse, so the same step leads from `scenario` to
  // `changed` and back.
  changed[0] ^= 0xFF;
  ScenarioDocument doc;
  test::HoldScenario(doc, ParseScenario(scenario).scenario->image);
  // The tail begins where the encoded blocks end, so that blocks and tail together make up the
  // bytes of `scenario`.
  test::SetTail(doc, ShareBytes({scenario.begin() + static_cast<std::ptrdiff_t>(ScenarioBlocks(doc.Records()).size()), scenario.end()}));
  return {
      {"any file", Filled(4 << 20, 0xA1), Filled(4 << 20, 0xB2),
       [](const std::string& path, std::uint64_t round) {
         const Bytes bytes = Filled(4 << 20, round % 2 == 0 ? 0xB2 : 0xA1);
         return WriteFileSafely(path, bytes, WriteMode::kCreateOrReplace).empty();
       }},
      {"the scenario save", scenario, changed,
       [doc](const std::string& path, std::uint64_t) mutable {
         // The flip happens in the forked child's copy of the document. Each new child therefore
         // starts from the unflipped header, in step with the file that has just been reset to
         // `first`.
         test::Records(doc).header.bytes[0] ^= 0xFF;  // round 0 writes the changed header
         return WriteScenarioFile(SavedFileContent(doc), path).error.empty();
       }},
  };
}

TEST_P(SafeWrite, ASignalDuringALargeSaveLeavesOneWholeFileOldOrNew) {
  const std::string path = Path("big.scn");
  for (const LargeSave& large : LargeSaves()) {
    // The child is already past its first save when the delay starts, so the different waits let
    // the signal fall at different points of later saves.
    for (int delay_ms : {0, 1, 3, 6, 10}) {
      for (int signal_number : {SIGINT, SIGQUIT, SIGKILL}) {
        SCOPED_TRACE(std::string(large.name) + ", " + std::to_string(delay_ms) + " ms, signal " +
                     std::to_string(signal_number));
        test::WriteFile(path, large.first);
        const pid_t pid = StartSavingChild([&](std::uint64_t round) { return large.save(path, round); });
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        ::kill(pid, signal_number);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that left by _exit(3) or _exit(4) fails here. Handlers armed for SIGINT and
        // SIGQUIT must also still let the process die of that signal.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal_number);
        const Bytes now = test::ReadBytes(path);
        EXPECT_TRUE(now == large.first || now == large.second) << "a file of " << now.size() << " bytes";
        if (signal_number == SIGKILL) {
          // Nothing runs on SIGKILL: a named temporary may stay, and the next save takes it away.
          ASSERT_EQ(WriteFileSafely(path, large.first, WriteMode::kCreateOrReplace), "");
        }
        // After SIGINT and SIGQUIT no further save has run, so the interrupted one must have left
        // no temporary behind.
        EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"big.scn"}));
      }
    }
  }
}

TEST_P(SafeWrite, AStaleTemporaryOfTheFileIsRemovedByTheNextSave) {
  const std::string prefix = TemporaryPrefix("work.scn");
  ASSERT_EQ(prefix, ".work.scn.saving-");
  test::WriteFile(Path("work.scn"), Filled(10, 1));
  // Both have exactly six letters or digits after the prefix and no lock on them, which marks them
  // as left over.
  const std::vector<std::string> stale = {prefix + "Ab3xYz", prefix + "000000"};
  const std::vector<std::string> kept = {
      prefix + "Ab3xY",         // not one of ours: five letters
      prefix + "Ab3xYz.bak",    // nor this
      ".work.scn.backup",       // the user's own
      ".other.scn.saving-Ab3xYz",  // another file's, left to that file's saves
      prefix + "Held00",        // a save under way holds it
  };
  for (const auto& name : stale) test::WriteFile(Path(name), Filled(100, 9));
  for (const auto& name : kept) test::WriteFile(Path(name), Filled(100, 9));
  // A flock lock belongs to the open file description, so it also conflicts with a descriptor
  // opened by the save in this same process. It must stay open until the save is done.
  const int held = ::open(Path(prefix + "Held00").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(WriteFileSafely(Path("work.scn"), Filled(20, 2), WriteMode::kCreateOrReplace), "");
  ::close(held);

  std::set<std::string> expected(kept.begin(), kept.end());
  expected.insert("work.scn");
  EXPECT_EQ(test::NamesIn(dir), expected);
}

// Uncut, the hidden name would take 1 + 255 + 8 + 6 = 270 characters, counting the dot, ".saving-"
// and the six random ones. The prefix has to stop at 249 to keep within the 255 a name may have.
TEST(SafeWrite, TheTemporaryNameOfTheLongestFileNameStillFits) {
  const std::string name(255, 'n');
  EXPECT_EQ(TemporaryPrefix(name).size() + 6, 255u);
  test::TempDir dir;
  EXPECT_EQ(WriteFileSafely(test::In(dir, name), Filled(10, 1), WriteMode::kCreateOnly), "");
  // This test runs without the fixture, so it tries both kinds of temporary itself and has to
  // switch the setting back by hand.
  UseNamedTemporariesOnly(true);
  EXPECT_EQ(WriteFileSafely(test::In(dir, name), Filled(10, 2), WriteMode::kCreateOrReplace), "");
  UseNamedTemporariesOnly(false);
  EXPECT_EQ(test::ReadBytes(test::In(dir, name)), Filled(10, 2));
  EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{name}));
}

}  // namespace
}  // namespace scn
