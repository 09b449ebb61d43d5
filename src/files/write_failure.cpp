/*
 * Turns a failed write's step and errno into plain words by way of one table, which holds for each
 * step what failed, whether the reason follows, and what the file holds afterwards. Two steps are
 * answered before the table is searched: success gives an empty string, and a held lock gives a
 * text built from the patience.
 */
#include "files/write_failure.h"

#include "files/file_lock.h"
#include "files/plain_reason.h"

namespace scn {

namespace {

struct StepText {
  WriteStep step;
  const char* what;  // followed by ": " and the reason, unless it says all
  bool with_reason;
  const char* left = "";  // what the file holds after it, where the file itself was at stake
};

// kDone and kLocked have no row, so TextOf gives null for them. A new step left out here would be
// told by its reason alone.
constexpr StepText kStepTexts[] = {
    {WriteStep::kGone, "the file no longer exists; no new file is made", false},
    {WriteStep::kFind, "the file cannot be found", true},
    {WriteStep::kOpen, "the file cannot be opened for writing", true},
    {WriteStep::kNotRegular, "the file cannot be opened for writing: it is not a regular file", false},
    {WriteStep::kExists, "it already exists", false},
    {WriteStep::kFolder, "its folder cannot be opened", true},
    {WriteStep::kCreate, "the new file cannot be made beside it", true},
    {WriteStep::kOwner, "the file's owner cannot be kept", true},
    {WriteStep::kPermissions, "the file's permissions cannot be kept", true},
    {WriteStep::kWrite, "the new file cannot be written", true},
    {WriteStep::kSync, "the new file cannot reach the disk", true},
    {WriteStep::kName, "the file cannot be replaced", true},
    {WriteStep::kRoom, "no room can be made for the new content", true, "the file is left as it was"},
    {WriteStep::kWriteInPlace, "the writing stopped half-way", true,
     "the file holds part of the new content, and its old content is lost"},
    {WriteStep::kSyncInPlace, "the file cannot reach the disk", true,
     "the file may hold only part of the new content, and its old content is lost"},
    {WriteStep::kWriteStream, "it cannot be written", true},
};

const StepText* TextOf(WriteStep step) {
  for (const StepText& t : kStepTexts)
    if (t.step == step) return &t;
  return nullptr;
}

std::string LockedText() {
  // Whole tenths of a second, the rest cut off: 2500 ms gives 25 and "2.5 seconds", 2000 ms gives
  // 20 and "2 seconds", 1000 ms gives 10 and "1 second".
  const auto tenths = std::chrono::duration_cast<std::chrono::milliseconds>(LockPatience()).count() / 100;
  const std::string seconds = std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
  return "another program is writing it: its lock was still held after " + seconds + (tenths == 10 ? " second" : " seconds");
}

}  // namespace

std::string WriteFailureText(const WriteFailure& failure) {
  if (failure.step == WriteStep::kDone) return {};
  if (failure.step == WriteStep::kLocked) return LockedText();
  if (const StepText* t = TextOf(failure.step))
    return t->with_reason ? std::string(t->what) + ": " + PlainReason(failure.error) : t->what;
  return PlainReason(failure.error);
}

std::string FileLeftText(const WriteFailure& failure) {
  // A step without a row and a row that keeps the default `left` both give an empty string.
  const StepText* t = TextOf(failure.step);
  return t != nullptr ? t->left : "";
}

}  // namespace scn
