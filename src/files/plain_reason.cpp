/*
 * Turns an errno into words for a user through a short table, with the C library's own text for
 * values the table does not hold.
 */
#include "files/plain_reason.h"

#include <cerrno>
#include <cstring>

namespace scn {

namespace {

struct Reason {
  int error;
  const char* words;
};

// Only the errno values every platform's C++ library has; EDQUOT is POSIX's alone.
constexpr Reason kReasons[] = {
    {ENOENT, "it does not exist"},
    {ENOTDIR, "a part of its path is not a directory"},
    {EACCES, "access is denied"},
    {EPERM, "the operation is not permitted"},
    {EISDIR, "it is a directory"},
    {EROFS, "the disk is read-only"},
    {ENOSPC, "the disk is full"},
#ifdef EDQUOT
    {EDQUOT, "the disk quota is used up"},
#endif
    {EFBIG, "the file would grow larger than allowed"},
    {EIO, "the disk reported an error"},
    {ENAMETOOLONG, "its name is too long"},
    {ELOOP, "its path holds too many symbolic links"},
    {EMFILE, "too many files are open"},
    {ENFILE, "too many files are open"},
    {ENOMEM, "there is not enough memory"},
    {EBUSY, "it is in use"},
    {ETXTBSY, "it is in use"},
    {EXDEV, "it lies on another disk"},
    {EEXIST, "it already exists"},
};

}  // namespace

// The first match wins, so ENOSPC gives "the disk is full". strerror's text is copied into the
// returned string at once, because a later strerror call may overwrite its buffer.
std::string PlainReason(int error) {
  for (const Reason& r : kReasons)
    if (r.error == error) return r.words;
  return std::strerror(error);
}

}  // namespace scn
