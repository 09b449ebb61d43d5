/*
 * Keeps one temporary file's folder and name in static storage, so that a signal handler can
 * remove it without allocating.
 */
#include "files/pending_temporary.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "files/posix/descriptor.h"
#include "files/safe_write.h"

namespace scn {

namespace {
constexpr std::size_t kLongestName = 255;
volatile std::sig_atomic_t g_pending = 0;
int g_dir_fd = -1;
char g_name[kLongestName + 1];
}  // namespace

void RegisterPendingTemporary(const TargetFolder& folder, const std::string& name) noexcept {
  // Only the descriptor's number is kept, so the folder must stay open until the name is cleared.
  g_dir_fd = posix::Fd(folder.Handle());
  std::strncpy(g_name, name.c_str(), kLongestName);
  g_name[kLongestName] = '\0';
  g_pending = 1;
}

void ClearPendingTemporary() noexcept { g_pending = 0; }

void RemovePendingTemporary() noexcept {
  if (g_pending == 0) return;
  g_pending = 0;
  ::unlinkat(g_dir_fd, g_name, 0);
}

}  // namespace scn
