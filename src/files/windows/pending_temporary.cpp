#include "files/pending_temporary.h"

#include <cwchar>

#include "files/safe_write.h"
#include "files/windows/folder_paths.h"
#include "files/windows/native_handle.h"
#include "files/windows/stop_handlers.h"

namespace scn {

namespace {
constexpr std::size_t kLongestPath = 32767;
bool g_pending = false;
wchar_t g_path[kLongestPath + 1];
}  // namespace

void RegisterPendingTemporary(const TargetFolder& folder, const std::string& name) noexcept {
  std::lock_guard held(windows::StopHandlersLock());
  try {
    const std::optional<std::wstring> path = windows::NameIn(folder.Path(), name);
    if (!path || path->size() > kLongestPath) return;
    std::wmemcpy(g_path, path->c_str(), path->size() + 1);
    g_pending = true;
  } catch (...) {
    // Without the memory for its name, the temporary is left for the next save to clear.
  }
}

void ClearPendingTemporary() noexcept {
  std::lock_guard held(windows::StopHandlersLock());
  g_pending = false;
}

// Called from the console's control handler, on its own thread: it waits for a record being made.
void RemovePendingTemporary() noexcept {
  std::lock_guard held(windows::StopHandlersLock());
  if (!g_pending) return;
  g_pending = false;
  ::DeleteFileW(g_path);
}

}  // namespace scn
