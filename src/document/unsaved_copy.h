#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/scenario_document.h"

namespace scn {

struct UnsavedCopy {
  std::string path;   // the file written; empty when none was
  std::string error;  // why no copy could be made; empty when one was, or none was needed
};

// When the program must end with changes not saved (the terminal closed, the system shutting
// down): the document as F9 would write it, into a new file beside the work file, NAME.save,
// else NAME.save.1, NAME.save.2 ... whichever does not exist yet; never over any file. Without
// unsaved changes nothing is written.
UnsavedCopy KeepUnsavedChanges(const ScenarioDocument& doc);

// The same rule for content kept elsewhere (the page's storage): into NAME.save beside
// `work_file`, else NAME.save.1 ..., never over any file.
UnsavedCopy KeepCopyBeside(const std::string& work_file, std::span<const std::uint8_t> content);

}  // namespace scn
