#pragma once
#include "editors/app.h"

namespace scn {

// The country codes and their names, to look up what to type into the hex form; Esc leaves.
void ShowCountryCodeList(App& app);

}  // namespace scn
