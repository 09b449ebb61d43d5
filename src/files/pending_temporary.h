#pragma once
// The platform gives all three calls: a name kept where a stop handler can remove it.
#include <string>

#include "files/new_file_place.h"

namespace scn {

// The one named temporary file of a save under way, known to the stop handlers so that they can
// remove it (RemovePendingTemporary in safe_write.h). Call both with the handlers held
// (signals_held.h), so that a handler never sees half a record.
void RegisterPendingTemporary(const TargetFolder& folder, const std::string& name) noexcept;
void ClearPendingTemporary() noexcept;

}  // namespace scn
