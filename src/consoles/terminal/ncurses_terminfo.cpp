/*
 * Looks up terminfo strings, once curses has loaded the entry, and writes raw bytes to standard
 * output.
 */
#include "consoles/terminal/ncurses_terminfo.h"

#include <curses.h>
#include <unistd.h>

#include <cerrno>

namespace scn {

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives -1 for a name that is no string capability, null for an absent one.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

void WriteToTerminal(const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

}  // namespace scn
