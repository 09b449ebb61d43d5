#pragma once
#include <memory>
#include <stdexcept>

#include "screen/console.h"

namespace scn {

// The terminal cannot be used (no terminal, or a type terminfo does not know).
struct TerminalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real terminal: ncursesw on the alternate screen. It shows the virtual screen from the
// terminal's top-left cell, sending only the cells that changed since the last time, and gives
// the user's terminal back on every way out.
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
