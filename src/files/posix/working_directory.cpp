/*
 * Finds the working folder's path or, when getcwd fails, the reason together with the name a
 * removed folder had.
 */
#include <cerrno>
#include <unistd.h>

#include "files/directory_entries.h"
#include "files/plain_reason.h"
#include "system_features.h"

namespace scn {

namespace {

// The name the removed working folder had, where the kernel still tells it; else empty.
std::string RemovedFolderName() {
#if SCN_HAVE_PROC_SELF
  std::string link(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/cwd", link.data(), link.size());
  constexpr std::string_view kRemoved = " (deleted)";
  if (n > 0 && link[0] == '/') {
    link.resize(static_cast<std::size_t>(n));
    // A removed folder's link reads like "/tmp/a (deleted)", which becomes "/tmp/a".
    if (link.ends_with(kRemoved)) link.resize(link.size() - kRemoved.size());
    return link;
  }
#endif
  return {};
}

}  // namespace

std::string WorkingDirectory() {
  std::string buffer(256, '\0');
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.c_str();
    // ERANGE alone means too small a buffer: 256 bytes, then 512, then 1024.
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
}

Folder WorkingFolder() {
  Folder folder{WorkingDirectory(), {}};
  if (!folder.path.empty()) return folder;
  // Taken before RemovedFolderName, whose readlink may set errno anew.
  folder.error = PlainReason(errno);
  folder.path = RemovedFolderName();
  return folder;
}

}  // namespace scn
