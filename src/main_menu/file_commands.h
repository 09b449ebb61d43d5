#pragma once
#include <string>

#include "editors/app.h"

namespace scn {

// F8: the directory picker on "*.scn", then the chosen file read into the document.
void LoadDialog(App& app);
// The file `path` loaded as the picker's choice would be, with the same checks and boxes; the
// work file is then `path` as given.
void LoadNamedFile(App& app, const std::string& path);
// F9: the document written back into the work file in place.
void SaveScenarioFile(App& app);

}  // namespace scn
