// A file with a second name is written into itself: room for the whole new content is made
// before its first byte changes, and a failure says truly what the file then holds.
#include "files/in_place_write.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include "files/file_overwrite.h"
#include "files/locked_file.h"
#include "support/child_process.h"
#include "support/file_bytes.h"

namespace scn {
namespace {

using test::Bytes;

// Puts a trial in force on construction and the default, empty one back on destruction, so an
// early return from the block cannot leave a forced failure behind.
class InPlaceTrialScope {
 public:
  explicit InPlaceTrialScope(const InPlaceTrial& trial) { TryInPlaceWritesAs(trial); }
  ~InPlaceTrialScope() { TryInPlaceWritesAs({}); }
};

// Lowers the hard limit along with the soft one, and an unprivileged process cannot raise a hard
// limit again, so this belongs in a child process.
void LimitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

Bytes Filled(std::size_t size, std::uint8_t value) { return Bytes(size, value); }
// Puts `tail` from offset `from` on behind `head`; `from` must not pass the end of `tail`. With
// 100 new bytes, 20000 old ones and from = 100, the result is 20000 bytes whose first 100 are new.
Bytes Joined(Bytes head, const Bytes& tail, std::size_t from) {
  head.insert(head.end(), tail.begin() + static_cast<std::ptrdiff_t>(from), tail.end());
  return head;
}

TEST(InPlaceWrite, MakesRoomFirstAndTellsWhatTheFileHolds) {
  const Bytes old_bytes = Filled(20000, 0xA1);
  struct Case {
    const char* name;
    InPlaceTrial trial;
    rlim_t size_limit;  // 0: none
    Bytes content;
    std::string failure;  // WriteFailureText, "" when written
    std::string left;     // FileLeftText
    Bytes file_after;
  };
  // The sizes go with the limits below: 30000 lies between the old 20000 bytes and the new 50000,
  // so growth meets it, while 10000 lies under the old size, so even content of unchanged length
  // is refused.
  const Bytes longer = Filled(50000, 0xB2), same = Filled(20000, 0xC3), shorter = Filled(300, 0xD4);
  const Case cases[] = {
      {"longer, reserved", {}, 0, longer, "", "", longer},
      {"shorter: cut to its length", {}, 0, shorter, "", "", shorter},
      {"longer, where nothing can be reserved", {.no_reservation = true}, 0, longer, "", "", longer},
      {"past the size limit", {}, 30000, longer,
       "no room can be made for the new content: the file would grow larger than allowed",
       "the file is left as it was", old_bytes},
      {"an old file past the size limit", {}, 10000, same,
       "no room can be made for the new content: the file would grow larger than allowed",
       "the file is left as it was", old_bytes},
      {"its growth fails where nothing can be reserved", {.no_reservation = true, .fail_after = 4096, .error = ENOSPC},
       0, longer, "no room can be made for the new content: the disk is full", "the file is left as it was",
       old_bytes},
      {"a write fails after the room is made", {.fail_after = 100, .error = EIO}, 0, same,
       "the writing stopped half-way: the disk reported an error",
       "the file holds part of the new content, and its old content is lost",
       Joined(Filled(100, 0xC3), old_bytes, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = test::In(dir, "work.scn"), other = test::In(dir, "other.scn");
    test::WriteFile(path, old_bytes);
    // The second hard link is what a replacement by rename would break: `other` would go on
    // showing the old bytes.
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    const std::string told = test::InChild([&] {
      // Set after the parent has written the 20000 old bytes, which a limit of 10000 would have
      // stopped.
      if (c.size_limit != 0) LimitFileSize(c.size_limit);
      const InPlaceTrialScope trial(c.trial);
      const LockedOpen open = OpenLocked(path);
      if (!open.file) return std::string("not opened");
      const WriteFailure failure = WriteOver(*open.file, NewContent(c.content));
      return WriteFailureText(failure) + "|" + FileLeftText(failure);
    });
    // A write that succeeds gives two empty texts, so the child then answers just "|".
    EXPECT_EQ(told, c.failure + "|" + c.left);
    EXPECT_TRUE(test::ReadBytes(path) == c.file_after) << test::ReadBytes(path).size() << " bytes";
    EXPECT_TRUE(test::ReadBytes(other) == c.file_after) << "the other name shows the same file";
    EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"other.scn", "work.scn"}));
  }
}

}  // namespace
}  // namespace scn
