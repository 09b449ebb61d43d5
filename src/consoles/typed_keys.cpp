/*
 * Turns typed characters and mouse reports into key codes. TypedKey and AltKey keep no state, the
 * latter going through the scan code table. MouseReader does: Read judges each event by the anchor
 * and the button state that earlier events left, so events have to be passed in the order they
 * happened.
 */
#include "consoles/typed_keys.h"

#include "format/text/cp437.h"

namespace scn {

namespace {

struct ScanCode {
  char32_t key;
  int scan_code;
};

constexpr ScanCode kScanCodes[] = {
    {'q', 16}, {'w', 17}, {'e', 18}, {'r', 19}, {'t', 20}, {'y', 21}, {'u', 22},
    {'i', 23}, {'o', 24}, {'p', 25}, {'a', 30}, {'s', 31}, {'d', 32}, {'f', 33},
    {'g', 34}, {'h', 35}, {'j', 36}, {'k', 37}, {'l', 38}, {'z', 44}, {'x', 45},
    {'c', 46}, {'v', 47}, {'b', 48}, {'n', 49}, {'m', 50}, {'1', 120}, {'2', 121},
    {'3', 122}, {'4', 123}, {'5', 124}, {'6', 125}, {'7', 126}, {'8', 127}, {'9', 128},
    {'0', 129}, {'-', 130}, {'=', 131},
};

constexpr char32_t kDelete = 127;

}  // namespace

KeyCode TypedKey(char32_t c) {
  // Tested first because 127 lies above the control range and would otherwise be looked up in the
  // code page.
  if (c == kDelete) return key::Backspace;
  if (c < 32) return static_cast<KeyCode>(c);
  const std::uint8_t byte = Cp437ByteOf(c);
  return byte == 0 ? key::Untypable : TypedChar(byte);
}

KeyCode AltKey(char32_t c) {
  const int scan_code = ScanCodeOf(c);
  return scan_code == 0 ? key::None : ExtendedKeyCode(scan_code);
}

int ScanCodeOf(char32_t c) {
  // The table holds lower case only: 'Q' becomes 'q' and gives 16.
  if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
  for (const ScanCode& s : kScanCodes)
    if (s.key == c) return s.scan_code;
  return 0;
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
  // The anchor stays where it is during a drag; the release sets it anew.
  if (held_) return key::None;
  if (!anchored_) {
    Anchor(event);  // the first report only places the pointer
    return key::None;
  }
  const int down = event.row - anchor_row_;
  const int right = event.column - anchor_column_;
  KeyCode code = key::None;
  if (down >= kRowsForMove) code = key::MouseDown;
  else if (-down >= kRowsForMove) code = key::MouseUp;
  else if (right >= kColumnsForMove) code = key::MouseRight;
  else if (-right >= kColumnsForMove) code = key::MouseLeft;
  // A move too small for a code leaves the anchor alone, so slow moves add up: from column 10,
  // column 11 gives nothing and column 12 gives MouseRight.
  if (code != key::None) Anchor(event);
  return code;
}

}  // namespace scn
