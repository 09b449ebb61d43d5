/*
 * Puts the outcome of keeping unsaved changes into one line, writes it to standard error and then
 * ends the program by the signal.
 */
#include "scnedit/stop_ending.h"

#include <unistd.h>

#include "consoles/terminal/stop_request.h"
#include "format/text/file_name_text.h"

namespace scn {

std::string StopReport(const UnsavedCopy& copy) {
  // An error is reported ahead of a path, so a failed copy is never announced as kept.
  if (!copy.error.empty())
    return "scnedit: the unsaved changes could not be kept: " + FileNameLine(copy.error) + "\n";
  if (!copy.path.empty()) return "scnedit: the unsaved changes are kept in " + FileNameLine(copy.path) + "\n";
  return {};
}

void EndByStopSignal(int signal, const UnsavedCopy& copy) {
  const std::string report = StopReport(copy);
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, report.data(), report.size());
  stop_request::EndBy(signal);
}

}  // namespace scn
