#pragma once
#include <cstdint>
#include <optional>

#include "consoles/typed_keys.h"
#include "screen/key_codes.h"

namespace scn {

// The Win32 console's input records as plain fields, so that their translation into PC key codes
// needs no system header. The flag values are the console's own (win32/ checks them against it).
namespace console_flags {
inline constexpr std::uint32_t kRightAlt = 0x0001, kLeftAlt = 0x0002, kRightCtrl = 0x0004,
                               kLeftCtrl = 0x0008, kShift = 0x0010;
inline constexpr std::uint32_t kLeftButton = 0x0001, kRightButton = 0x0002;
inline constexpr std::uint32_t kMoved = 0x0001, kWheeled = 0x0004, kHorizontalWheeled = 0x0008;
}  // namespace console_flags

struct ConsoleKeyEvent {
  bool down = true;
  std::uint16_t virtual_key = 0;
  char16_t character = 0;  // UTF-16: a character beyond the BMP comes as two events
  std::uint32_t control_state = 0;
};

// The key code of a key event; key::None for a release, a lone modifier, or a key the PC
// keyboard gives no code in that form. The named keys read the PC keyboard table by their
// virtual key; Alt with a letter or digit is its Alt code; AltGr (Ctrl and Alt together) with a
// character types the character; any other character is typed.
KeyCode KeyOfConsoleEvent(const ConsoleKeyEvent& event);

struct ConsoleMouseEvent {
  int column = 0, row = 0;  // the cell under the pointer, from the window's top-left
  std::uint32_t buttons = 0;
  std::uint32_t flags = 0;
};

// The console reports the buttons held with every event; a press or a release is a change of
// them, which this tells from the last report.
class ConsoleMouse {
 public:
  // What the MouseReader takes from the report; nothing for a wheel or a report that changes
  // nothing it uses.
  std::optional<MouseEvent> Read(const ConsoleMouseEvent& event);

 private:
  std::uint32_t held_ = 0;
};

}  // namespace scn
