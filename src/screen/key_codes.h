#pragma once
#include <cstdint>

namespace scn {

// A key from the key reader. 0..255 are the PC's one-byte codes: a control character or a
// printable ASCII character (32..126), or 128 + the PC scan code of an extended key (128..133
// are mouse moves and buttons). Every other typed character is kTypedCharBase + its code page
// 437 byte, so a typed letter 160 is never Alt-D and a typed 132 never the right button.
using KeyCode = std::uint16_t;

inline constexpr KeyCode kTypedCharBase = 0x100;

// The key of a typed character given as its code page 437 byte.
constexpr KeyCode TypedChar(std::uint8_t byte) {
  return byte >= 32 && byte < 127 ? byte : static_cast<KeyCode>(kTypedCharBase + byte);
}
constexpr bool IsTypedChar(KeyCode k) {
  return (k >= 32 && k < 127) || (k >= kTypedCharBase && k < kTypedCharBase + 256);
}
// The code page 437 byte of a typed character (only for keys that IsTypedChar).
constexpr std::uint8_t TypedCharByte(KeyCode k) { return static_cast<std::uint8_t>(k & 0xFF); }

namespace key {
inline constexpr KeyCode None = 0;
inline constexpr KeyCode Backspace = 8;
inline constexpr KeyCode Tab = 9;
inline constexpr KeyCode Enter = 13;
inline constexpr KeyCode CtrlY = 25;  // redo
inline constexpr KeyCode CtrlZ = 26;  // undo
inline constexpr KeyCode Esc = 27;

inline constexpr KeyCode MouseUp = 128;
inline constexpr KeyCode MouseDown = 129;
inline constexpr KeyCode MouseLeft = 130;
inline constexpr KeyCode MouseRight = 131;
inline constexpr KeyCode MouseRightButton = 132;
inline constexpr KeyCode MouseLeftButton = 133;

inline constexpr KeyCode F11 = 139;
inline constexpr KeyCode F12 = 140;
inline constexpr KeyCode ShiftTab = 143;
inline constexpr KeyCode AltE = 146;
inline constexpr KeyCode AltD = 160;

inline constexpr KeyCode F1 = 187;
inline constexpr KeyCode F2 = 188;
inline constexpr KeyCode F3 = 189;
inline constexpr KeyCode F4 = 190;
inline constexpr KeyCode F5 = 191;
inline constexpr KeyCode F6 = 192;
inline constexpr KeyCode F7 = 193;
inline constexpr KeyCode F8 = 194;
inline constexpr KeyCode F9 = 195;
inline constexpr KeyCode F10 = 196;

inline constexpr KeyCode Home = 199;
inline constexpr KeyCode Up = 200;
inline constexpr KeyCode PgUp = 201;
inline constexpr KeyCode Left = 203;
inline constexpr KeyCode Right = 205;
inline constexpr KeyCode End = 207;
inline constexpr KeyCode Down = 208;
inline constexpr KeyCode PgDn = 209;
inline constexpr KeyCode Ins = 210;
inline constexpr KeyCode Del = 211;

inline constexpr KeyCode CtrlLeft = 243;
inline constexpr KeyCode CtrlRight = 244;

// A typed character that code page 437 does not have: no field takes it, so a form beeps.
inline constexpr KeyCode Untypable = 0x200;
}  // namespace key

// The rule that turns an extended key's scan code into a KeyCode; 0 when the key is dropped.
constexpr KeyCode ExtendedKeyCode(int scan_code) {
  const int s = scan_code;
  const bool plus128 = s == 15 || (s >= 16 && s <= 25) || (s >= 30 && s <= 38) ||
                       (s >= 44 && s <= 50) || (s >= 59 && s <= 68) || (s >= 71 && s <= 73) ||
                       s == 75 || s == 77 || (s >= 79 && s <= 127);
  if (plus128) return static_cast<KeyCode>(128 + s);
  if (s >= 128 && s <= 140) return static_cast<KeyCode>(s + 6);
  return key::None;
}

}  // namespace scn
