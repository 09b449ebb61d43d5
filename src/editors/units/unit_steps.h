#pragma once
#include <functional>
#include <string_view>

#include "editors/app.h"

namespace scn {

// Runs `change` over the units and records what it changed as one step of the edit history,
// named for the units it changed ("Global unit editing: 37 units"). Nothing changed, no step.
void RecordUnitsStep(App& app, std::string_view what, const std::function<void()>& change);

}  // namespace scn
