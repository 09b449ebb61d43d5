#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "editors/app.h"

namespace scn {

// Runs `change` over a draft of the units in use and hands what it changed to the document as
// one step of the edit history, named for the units it changed ("Global unit editing: 37
// units"). Nothing changed, no step.
void EditUnitsInOneStep(App& app, std::string_view what, const std::function<void(std::span<UnitRecord>)>& change);

}  // namespace scn
