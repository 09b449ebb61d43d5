/*
 * Translates console key and mouse records, given as plain fields, into what the rest of the
 * program reads: key codes for keys, MouseEvents for the mouse. A key is first looked up by its
 * virtual key and only then by its character. The mouse side compares each report's buttons with
 * the last one's, so every report has to pass through the same ConsoleMouse, in order.
 */
#include "consoles/windows/console_keys.h"

#include <string_view>

#include "screen/pc/pc_keyboard.h"

namespace scn {

namespace {

// The console's virtual keys of the PC keyboard table's keys, by the table's names.
struct VirtualKey {
  std::uint16_t code;
  std::string_view name;
};
constexpr VirtualKey kVirtualKeys[] = {
    {0x70, "F1"},       {0x71, "F2"},         {0x72, "F3"},        {0x73, "F4"},
    {0x74, "F5"},       {0x75, "F6"},         {0x76, "F7"},        {0x77, "F8"},
    {0x78, "F9"},       {0x79, "F10"},        {0x7A, "F11"},       {0x7B, "F12"},
    {0x24, "Home"},     {0x26, "ArrowUp"},    {0x21, "PageUp"},    {0x25, "ArrowLeft"},
    {0x27, "ArrowRight"}, {0x23, "End"},      {0x28, "ArrowDown"}, {0x22, "PageDown"},
    {0x2D, "Insert"},   {0x2E, "Delete"},     {0x0D, "Enter"},     {0x09, "Tab"},
    {0x08, "Backspace"}, {0x1B, "Escape"},
};

const PcKey* PcKeyOfVirtualKey(std::uint16_t code) {
  for (const VirtualKey& k : kVirtualKeys)
    if (k.code == code) return PcKeyNamed(k.name);
  return nullptr;
}

bool Held(std::uint32_t state, std::uint32_t keys) { return (state & keys) != 0; }

// One form per key, Alt before Ctrl before Shift: Ctrl+Shift+F1 is read as Ctrl+F1.
KeyForm FormOf(std::uint32_t state) {
  using namespace console_flags;
  if (Held(state, kLeftAlt | kRightAlt)) return KeyForm::kAlt;
  if (Held(state, kLeftCtrl | kRightCtrl)) return KeyForm::kCtrl;
  if (Held(state, kShift)) return KeyForm::kShift;
  return KeyForm::kPlain;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

KeyCode KeyOfConsoleEvent(const ConsoleKeyEvent& event) {
  using namespace console_flags;
  if (!event.down) return key::None;
  // Named keys go first because Enter, Tab, Backspace and Escape also carry control characters,
  // which would otherwise be taken as typed.
  if (const PcKey* named = PcKeyOfVirtualKey(event.virtual_key))
    return named->In(FormOf(event.control_state));
  const char16_t c = event.character;
  if (c == 0) return key::None;  // a modifier alone, or a key without a character
  // A character beyond the code page's reach comes as two halves: one untypable key.
  if (IsSurrogate(c)) return IsHighSurrogate(c) ? key::Untypable : key::None;
  const bool alt = Held(event.control_state, kLeftAlt | kRightAlt);
  const bool ctrl = Held(event.control_state, kLeftCtrl | kRightCtrl);
  if (alt && !ctrl) return AltKey(c);
  return TypedKey(c);
}

std::optional<MouseEvent> ConsoleMouse::Read(const ConsoleMouseEvent& event) {
  using namespace console_flags;
  if (Held(event.flags, kWheeled | kHorizontalWheeled)) return std::nullopt;
  const std::uint32_t buttons = event.buttons & (kLeftButton | kRightButton);
  // Bits set now and clear before are new presses. With left held (1), a report of both (3) gives
  // 3 & ~1 = 2, a right press. Going from 3 to 1 gives neither a press nor a release: a release
  // needs the last button up.
  const std::uint32_t pressed = buttons & ~held_;
  const bool released = held_ != 0 && buttons == 0;
  // Stored before the returns below, so that a press is reported once and not again with each move
  // while the button is down.
  held_ = buttons;
  const MouseEvent at{MouseEvent::kMove, event.column, event.row};
  if (Held(pressed, kLeftButton)) return MouseEvent{MouseEvent::kLeftPress, at.column, at.row};
  if (Held(pressed, kRightButton)) return MouseEvent{MouseEvent::kRightPress, at.column, at.row};
  if (released) return MouseEvent{MouseEvent::kRelease, at.column, at.row};
  if (Held(event.flags, kMoved)) return at;
  return std::nullopt;
}

}  // namespace scn
