#pragma once
#include <chrono>

#include "screen/key_codes.h"
#include "screen/text_screen.h"

namespace scn {

// The only door to the outside world: a terminal, or a script in the tests.
class Console {
 public:
  virtual ~Console() = default;
  // Show the screen as it now stands (a real terminal sends only what changed).
  virtual void Present(const TextScreen& screen) = 0;
  // Present, then wait for one key.
  virtual KeyCode GetKey(const TextScreen& screen) = 0;
  // Present, then sleep for `time`; a key pressed meanwhile ends the pause at once and is used
  // up: true then.
  virtual bool Pause(const TextScreen& screen, std::chrono::microseconds time) = 0;
  // Present, then let `time` pass while the program waits for another (a file's lock); keys
  // pressed meanwhile are kept for the next key read. A stop signal ends the wait at once, as it
  // ends a key wait.
  virtual void Wait(const TextScreen& screen, std::chrono::microseconds time) = 0;
  virtual void Beep() = 0;
};

// What every screen of the program works with: the virtual screen and the door it is shown through.
struct UiContext {
  explicit UiContext(Console& c) : console(c) {}
  UiContext(const UiContext&) = delete;
  UiContext& operator=(const UiContext&) = delete;

  KeyCode GetKey() { return console.GetKey(screen); }
  bool Pause(std::chrono::microseconds time) { return console.Pause(screen, time); }
  void Wait(std::chrono::microseconds time) { console.Wait(screen, time); }
  void Beep() { console.Beep(); }
  void Present() { console.Present(screen); }

  TextScreen screen;
  Console& console;
};

}  // namespace scn
