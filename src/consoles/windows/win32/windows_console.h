#pragma once
#include <memory>

#include "consoles/platform_console.h"

namespace scn {

// The Win32 console: a screen buffer of the program's own, made the active one and sized to the
// window, shows the virtual screen from its top-left cell, written only where cells changed; the
// keys and the mouse come as the console's input records. The user's buffer, the input modes
// and the cursor are given back when it is destroyed. It throws ConsoleUnavailable when its
// input or output is not a console.
class WindowsConsole : public Console {
 public:
  explicit WindowsConsole(bool use_mouse);
  ~WindowsConsole() override;
  WindowsConsole(const WindowsConsole&) = delete;
  WindowsConsole& operator=(const WindowsConsole&) = delete;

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
