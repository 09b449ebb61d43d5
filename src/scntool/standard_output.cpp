/*
 * Writes the gathered text to standard output and remembers the first failure.
 */
#include "scntool/standard_output.h"

#include <cstdint>
#include <unistd.h>

#include "files/posix_file.h"
#include "scntool/cli_io.h"

namespace scn::cli {

bool StandardOutput::Flush() {
  if (!failed_ && !pending_.empty()) {
    if (const int e = posix::WriteAll(STDOUT_FILENO, reinterpret_cast<const std::uint8_t*>(pending_.data()),
                                      pending_.size())) {
      ReportStandardOutputFailure(e);
      failed_ = true;
    }
  }
  // Cleared after a failure too, so that later text does not pile up in memory.
  pending_.clear();
  return !failed_;
}

}  // namespace scn::cli
