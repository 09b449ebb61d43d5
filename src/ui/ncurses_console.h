#pragma once
#include <memory>

#include "ui/console.h"

namespace scn {

// The real terminal: ncursesw on the alternate screen.
class NcursesConsole : public Console {
 public:
  NcursesConsole();
  ~NcursesConsole() override;
  void Present(const TextScreen& screen) override;
  KeyCode GetKey(const TextScreen& screen) override;
  void Pause(const TextScreen& screen, int milliseconds) override;
  void Beep() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace scn
