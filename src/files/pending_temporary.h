#pragma once

namespace scn {

// The one named temporary file of a save under way, known to the signal handlers so that they
// can remove it (RemovePendingTemporary in safe_write.h). Call both with signals held, so that
// a handler never sees half a record.
void RegisterPendingTemporary(int dir_fd, const char* name) noexcept;
void ClearPendingTemporary() noexcept;

}  // namespace scn
