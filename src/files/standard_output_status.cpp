/*
 * Flushes what stdout still buffers, so that a late failure also counts.
 */
#include "files/standard_output_status.h"

#include <cerrno>
#include <cstdio>

#include "files/plain_reason.h"

namespace scn {

int StatusAfterStandardOutput(const char* program, int status) {
  errno = 0;
  // ferror remembers an earlier failed write; the flush may then succeed and leave errno 0.
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  const int error = errno;
  if (!failed) return status;
  const std::string reason = error != 0 ? PlainReason(error) : "it could not be written";
  std::fprintf(stderr, "%s: write error: %s\n", program, reason.c_str());
  return 1;
}

}  // namespace scn
