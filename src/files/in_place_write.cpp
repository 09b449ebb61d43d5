#include "files/in_place_write.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace scn {

namespace {

InPlaceTrial g_trial;
std::size_t g_trial_written = 0;

bool ReservationUnsupported(int error) { return error == EOPNOTSUPP || error == EINVAL || error == ENOSYS; }

// The file's blocks for its first `size` bytes, its length and content kept. A failure may
// leave blocks reserved past its end; the next write over it uses them.
int Reserve([[maybe_unused]] int fd, off_t size) {
  if (g_trial.no_reservation || size == 0) return EOPNOTSUPP;
#if defined(FALLOC_FL_KEEP_SIZE) && !defined(__EMSCRIPTEN__)  // the page's files in memory reserve nothing
  while (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0)
    if (errno != EINTR) return errno;
  return 0;
#else
  return EOPNOTSUPP;
#endif
}

// A reservation does not meet the process's own file size limit (ulimit -f).
int WithinSizeLimit(off_t size) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<rlim_t>(size) > limit.rlim_cur ? EFBIG : 0;
}

int WriteAt(int fd, const std::uint8_t* data, std::size_t size, off_t offset) {
  if (g_trial.fail_after != SIZE_MAX) {
    const std::size_t room = g_trial.fail_after - std::min(g_trial_written, g_trial.fail_after);
    const std::size_t part = std::min(size, room);
    if (const int e = posix::WriteAllAt(fd, data, part, offset)) return e;
    g_trial_written += part;
    if (part < size) return g_trial.error;
    return 0;
  }
  return posix::WriteAllAt(fd, data, size, offset);
}

// The new content past the file's old end, before any old byte changes: a failure cuts the
// file back to its old length, as it was.
WriteFailure Grow(int fd, const NewContent& content, off_t old_size) {
  const auto old_end = static_cast<std::size_t>(old_size);
  if (content.bytes.size() <= old_end) return {};
  const int e = WriteAt(fd, content.bytes.data() + old_end, content.bytes.size() - old_end, old_size);
  if (e == 0) return {};
  if (::ftruncate(fd, old_size) != 0) return {WriteStep::kWriteInPlace, e};
  return {WriteStep::kRoom, e};
}

WriteFailure MakeRoom(int fd, const NewContent& content, off_t old_size) {
  const auto new_size = static_cast<off_t>(content.bytes.size());
  if (const int e = WithinSizeLimit(new_size)) return {WriteStep::kRoom, e};
  if (const int e = Reserve(fd, new_size); e != 0 && !ReservationUnsupported(e)) return {WriteStep::kRoom, e};
  return Grow(fd, content, old_size);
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
  posix::FileSizeSignalIgnored keep_running;
  const int fd = file.Fd();
  struct stat now {};
  if (::fstat(fd, &now) != 0) return {WriteStep::kRoom, errno};
  if (WriteFailure room = MakeRoom(fd, content, now.st_size); room.Failed()) return room;
  const std::size_t overwritten = std::min(content.bytes.size(), static_cast<std::size_t>(now.st_size));
  if (const int e = WriteAt(fd, content.bytes.data(), overwritten, 0)) return {WriteStep::kWriteInPlace, e};
  if (::ftruncate(fd, static_cast<off_t>(content.bytes.size())) != 0)
    return {WriteStep::kWriteInPlace, errno};
  if (::fsync(fd) != 0) return {WriteStep::kSyncInPlace, errno};
  if (content.written) content.written(fd);
  return {};
}

}  // namespace scn
