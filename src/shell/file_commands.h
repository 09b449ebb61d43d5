#pragma once
#include "app.h"

namespace scn {

// F8: the directory picker on "*.scn", then the chosen file read into the document.
void LoadDialog(App& app);
// F9: the document written back into the work file in place.
void SaveScenarioFile(App& app);

}  // namespace scn
