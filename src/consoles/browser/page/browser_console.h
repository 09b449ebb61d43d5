#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "screen/console.h"

namespace scn {

// The editor in a web page: the screen is painted by the page (scnedit-page.js), which sends
// back keys, mouse moves and its own notices. Waiting for a key gives the browser its turn
// (the program is suspended with Asyncify and resumed by the next event), so the editor's key
// loop is the terminal's, unchanged.
class BrowserConsole : public Console {
 public:
  void Present(const TextScreen& screen) override;
  KeyCode GetKey(const TextScreen& screen) override;
  bool Pause(const TextScreen& screen, std::chrono::microseconds time) override;
  void Wait(const TextScreen& screen, std::chrono::microseconds time) override;
  void Beep() override;

  // Runs each time the editor is about to wait for a key, after the screen is painted.
  std::function<void()> before_wait;
  // Whether a file that waits to be opened ends the key wait now (the main menu takes it then:
  // GetKey gives key::None); else it waits for the main menu's next key wait.
  std::function<bool()> file_request_ends_wait;

 private:
  // Each cell as two bytes, character then attribute, row after row.
  std::array<std::uint8_t, 2 * TextScreen::kColumns * TextScreen::kMaxRows> cells_{};
};

}  // namespace scn
