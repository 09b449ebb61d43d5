#include "files/in_place_write.h"

#include <algorithm>
#include <vector>

#include "files/file_access.h"
#include "files/file_transfer.h"
#include "files/signals_held.h"

namespace scn {

namespace {

InPlaceTrial g_trial;
std::size_t g_trial_written = 0;

bool ReservationUnsupported(int error) { return error == EOPNOTSUPP || error == EINVAL || error == ENOSYS; }

// The file's blocks for its first `size` bytes, its length and content kept. A failure may
// leave blocks reserved past its end; the next write over it uses them.
int Reserve(const FileHandle& file, std::uint64_t size) {
  if (g_trial.no_reservation || size == 0) return EOPNOTSUPP;
  return ReserveRoom(file, size);
}

int WriteInto(const FileHandle& file, const std::uint8_t* data, std::size_t size, std::uint64_t offset) {
  if (g_trial.fail_after != SIZE_MAX) {
    const std::size_t room = g_trial.fail_after - std::min(g_trial_written, g_trial.fail_after);
    const std::size_t part = std::min(size, room);
    if (const int e = WriteAllAt(file, data, part, offset)) return e;
    g_trial_written += part;
    if (part < size) return g_trial.error;
    return 0;
  }
  return WriteAllAt(file, data, size, offset);
}

// The new content past the file's old end, before any old byte changes: a failure cuts the
// file back to its old length, as it was.
WriteFailure Grow(const FileHandle& file, const NewContent& content, std::uint64_t old_size) {
  const auto old_end = static_cast<std::size_t>(old_size);
  if (content.bytes.size() <= old_end) return {};
  const int e = WriteInto(file, content.bytes.data() + old_end, content.bytes.size() - old_end, old_size);
  if (e == 0) return {};
  if (CutTo(file, old_size) != 0) return {WriteStep::kWriteInPlace, e};
  return {WriteStep::kRoom, e};
}

// A reservation does not meet the process's own file size limit (ulimit -f): that is looked at first.
WriteFailure MakeRoom(const FileHandle& file, const NewContent& content, std::uint64_t old_size) {
  const std::uint64_t new_size = content.bytes.size();
  if (const int e = WithinSizeLimit(new_size)) return {WriteStep::kRoom, e};
  if (const int e = Reserve(file, new_size); e != 0 && !ReservationUnsupported(e)) return {WriteStep::kRoom, e};
  return Grow(file, content, old_size);
}

// Content that is made is made whole first: room for it can be made only once its size is known.
WriteFailure WriteMadeInPlace(const LockedFile& file, const NewContent& content) {
  std::vector<std::uint8_t> whole;
  const int e = content.make([&](std::span<const std::uint8_t> piece) {
    whole.insert(whole.end(), piece.begin(), piece.end());
    return 0;
  });
  if (e != 0) return {WriteStep::kRoom, e};
  NewContent made(whole);
  made.written = content.written;
  return WriteInPlace(file, made);
}

}  // namespace

void TryInPlaceWritesAs(const InPlaceTrial& trial) {
  g_trial = trial;
  g_trial_written = 0;
}

WriteFailure WriteInPlace(const LockedFile& file, const NewContent& content) {
  if (content.make) return WriteMadeInPlace(file, content);
  FileSizeSignalIgnored keep_running;
  const FileHandle& out = file.File();
  FileStatus now;
  if (const int e = StatusOf(out, now)) return {WriteStep::kRoom, e};
  if (WriteFailure room = MakeRoom(out, content, now.size); room.Failed()) return room;
  const std::size_t overwritten = std::min(content.bytes.size(), static_cast<std::size_t>(now.size));
  if (const int e = WriteInto(out, content.bytes.data(), overwritten, 0)) return {WriteStep::kWriteInPlace, e};
  if (const int e = CutTo(out, content.bytes.size())) return {WriteStep::kWriteInPlace, e};
  if (const int e = SyncFile(out)) return {WriteStep::kSyncInPlace, e};
  if (content.written) content.written(out);
  return {};
}

}  // namespace scn
