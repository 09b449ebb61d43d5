#pragma once
#include <memory>

#include "consoles/platform_console.h"

namespace scn {

// The real terminal: ncursesw on the alternate screen. It shows the virtual screen from the
// terminal's top-left cell, sending only the cells that changed since the last time, and gives
// the user's terminal back on every way out. It throws ConsoleUnavailable when the terminal
// cannot be used.
class NcursesConsole : public Console {
 public:
  // Without `use_mouse` the mouse stays the terminal's: its own selection and scrolling work.
  explicit NcursesConsole(bool use_mouse = true);
  ~NcursesConsole() override;
  NcursesConsole(const NcursesConsole&) = delete;
  NcursesConsole& operator=(const NcursesConsole&) = delete;

  void Present(const TextScreen& screen) override;
  KeyCode GetKey(const TextScreen& screen) override;
  bool Pause(const TextScreen& screen, std::chrono::microseconds time) override;
  void Wait(const TextScreen& screen, std::chrono::microseconds time) override;
  void Beep() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace scn
