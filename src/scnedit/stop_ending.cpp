/*
 * Puts the outcome of keeping unsaved changes into words and ends the process by the signal,
 * reporting first because EndBy does not come back.
 */
#include "scnedit/stop_ending.h"

#include "consoles/stop_requested.h"
#include "files/standard_streams.h"
#include "format/text/file_name_text.h"

namespace scn {

std::string StopReport(const UnsavedCopy& copy) {
  // The error is tested first: a copy that has both error and path counts as failed.
  if (!copy.error.empty())
    return "scnedit: the unsaved changes could not be kept: " + FileNameLine(copy.error) + "\n";
  if (!copy.path.empty()) return "scnedit: the unsaved changes are kept in " + FileNameLine(copy.path) + "\n";
  return {};
}

void EndByStopSignal(int signal, const UnsavedCopy& copy) {
  const std::string report = StopReport(copy);
  (void)WriteStandardError(report);  // a failure here has nowhere left to be told
  stop_request::EndBy(signal);
}

}  // namespace scn
