#pragma once
#include <stdexcept>
#include <string>

#include "document/scenario_document.h"
#include "files/scenario_io.h"

namespace scn::test {

// The scenario in `path` read into `doc` as the load command leaves it: its records, the work
// file's name, the stamp a save checks and the bytes past the units. Throws when the file does not load.
inline void LoadDocument(ScenarioDocument& doc, const std::string& path) {
  FileStamp stamp;
  std::vector<std::uint8_t> tail;
  ParseResult result = ReadScenarioFile(path, &stamp, &tail);
  if (!result.scenario) throw std::runtime_error(path + " does not load: " + result.error);
  ApplyScenario(result.scenario->image, doc, ShareBytes(std::move(tail)));
  doc.load_status = 0;
  doc.file_name = path;
  doc.disk = std::move(stamp);
}

}  // namespace scn::test
