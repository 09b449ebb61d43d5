/*
 * Turns typed characters, Alt combinations and mouse reports into key codes. The character
 * functions keep no state; MouseReader carries the held button and the anchor, the spot moves are
 * measured from, between calls.
 */
#include "consoles/typed_keys.h"

#include "format/text/cp437.h"
#include "screen/pc/pc_keyboard.h"

namespace scn {

namespace {

constexpr char32_t kDelete = 127;

}  // namespace

KeyCode TypedKey(char32_t c) {
  if (c == kDelete) return key::Backspace;
  if (c < 32) return static_cast<KeyCode>(c);
  // Byte 0 means the code page has no such character; a real 0 has already returned as a control
  // character.
  const std::uint8_t byte = Cp437ByteOf(c);
  return byte == 0 ? key::Untypable : TypedChar(byte);
}

KeyCode AltKey(char32_t c) {
  const int scan_code = AltScanCode(c);
  return scan_code == 0 ? key::None : ExtendedKeyCode(scan_code);
}

void MouseReader::Anchor(const MouseEvent& event) {
  anchored_ = true;
  anchor_column_ = event.column;
  anchor_row_ = event.row;
}

KeyCode MouseReader::Read(const MouseEvent& event) {
  switch (event.kind) {
    case MouseEvent::kLeftPress: held_ = true; return key::MouseLeftButton;
    case MouseEvent::kRightPress: held_ = true; return key::MouseRightButton;
    case MouseEvent::kRelease:
      held_ = false;
      Anchor(event);
      return key::None;
    case MouseEvent::kMove: break;
  }
  if (held_) return key::None;
  if (!anchored_) {
    Anchor(event);  // the first report only places the pointer
    return key::None;
  }
  const int down = event.row - anchor_row_;
  const int right = event.column - anchor_column_;
  KeyCode code = key::None;
  // With the anchor at row 10, column 20, a report at row 11, column 25 gives MouseDown, since
  // rows are tested first. One column sideways gives nothing and keeps the anchor, so slow steps
  // add up to a move.
  if (down >= kRowsForMove) code = key::MouseDown;
  else if (-down >= kRowsForMove) code = key::MouseUp;
  else if (right >= kColumnsForMove) code = key::MouseRight;
  else if (-right >= kColumnsForMove) code = key::MouseLeft;
  if (code != key::None) Anchor(event);
  return code;
}

}  // namespace scn
