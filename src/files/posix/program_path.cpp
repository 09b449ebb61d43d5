#include "files/program_path.h"

#include <climits>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

#include "system_features.h"

namespace scn {

namespace {

std::string g_argument;
std::string g_start_folder;

std::string Resolved(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? resolved : "";
}

bool Runnable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// As a shell finds a command: a name with a slash as it stands (from the folder it was started
// in), else the first runnable file of that name in PATH's folders.
std::string FoundFromArgument() {
  if (g_argument.empty()) return {};
  if (g_argument.find('/') != std::string::npos)
    return Resolved(g_argument.front() == '/' ? g_argument : g_start_folder + "/" + g_argument);
  const char* search = std::getenv("PATH");
  std::string_view folders = search != nullptr ? search : "";
  while (!folders.empty()) {
    const std::size_t colon = std::min(folders.find(':'), folders.size());
    std::string folder(folders.substr(0, colon));
    folders.remove_prefix(std::min(colon + 1, folders.size()));
    const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + g_argument;
    if (Runnable(candidate)) return Resolved(candidate);
  }
  return {};
}

}  // namespace

void RememberProgramArgument(const char* argv0) {
  g_argument = argv0 != nullptr ? argv0 : "";
  char folder[PATH_MAX];
  g_start_folder = ::getcwd(folder, sizeof folder) != nullptr ? folder : "";
}

std::string ProgramPath() {
#if SCN_HAVE_PROC_SELF
  if (std::string path = Resolved("/proc/self/exe"); !path.empty()) return path;
#endif
  return FoundFromArgument();
}

}  // namespace scn
