#pragma once
#include <stdexcept>
#include <string>

#include "document/scenario_document.h"

namespace scn::test {

// The scenario in `path` read into `doc` as the load command leaves it: its records, the work
// file's name, the stamp a save checks and the bytes past the units. Throws when the file does not load.
inline void LoadDocument(ScenarioDocument& doc, const std::string& path) {
  if (const OpenResult opened = doc.Open(path); !opened.error.empty())
    throw std::runtime_error(path + " does not load: " + opened.error);
}

}  // namespace scn::test
