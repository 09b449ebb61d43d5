#include "consoles/browser/browser_keys.h"

#include <optional>

#include "consoles/typed_keys.h"

namespace scn {

namespace {

// A named key and the scan code of each of its forms; 0 where the PC has no such key.
struct ScanKey {
  std::string_view name;
  int plain, shift, ctrl, alt;
};

constexpr ScanKey kScanKeys[] = {
    {"F1", 59, 84, 94, 104},  {"F2", 60, 85, 95, 105},  {"F3", 61, 86, 96, 106},
    {"F4", 62, 87, 97, 107},  {"F5", 63, 88, 98, 108},  {"F6", 64, 89, 99, 109},
    {"F7", 65, 90, 100, 110}, {"F8", 66, 91, 101, 111}, {"F9", 67, 92, 102, 112},
    {"F10", 68, 93, 103, 113}, {"F11", 133, 0, 0, 0},   {"F12", 134, 0, 0, 0},
    // Shift with a grey cursor key is the plain key: the PC gives it the same scan code.
    {"Home", 71, 71, 119, 0},    {"ArrowUp", 72, 72, 0, 0},   {"PageUp", 73, 73, 132, 0},
    {"ArrowLeft", 75, 75, 115, 0}, {"ArrowRight", 77, 77, 116, 0}, {"End", 79, 79, 117, 0},
    {"ArrowDown", 80, 80, 0, 0}, {"PageDown", 81, 81, 118, 0}, {"Insert", 82, 82, 0, 0},
    {"Delete", 83, 83, 0, 0},
};

// Named keys the PC gives as characters, with or without Shift.
struct CharacterKey {
  std::string_view name;
  KeyCode plain, shift;
};

constexpr CharacterKey kCharacterKeys[] = {
    {"Enter", key::Enter, key::Enter},
    {"Tab", key::Tab, key::ShiftTab},
    {"Backspace", key::Backspace, key::Backspace},
    {"Escape", key::Esc, key::Esc},
};

// Ctrl keys left to the browser: find, copy, and the page's zoom (which the screen follows).
constexpr char kBrowserCtrlKeys[] = "fgc+-=0";

// Keys still being composed into a character, or given to an input method: not keys yet.
constexpr std::string_view kComposingKeys[] = {"Dead", "Process", "Unidentified", "Compose"};

// The one code point of a key that types a character; none for a named key ("Shift", "F1").
std::optional<char32_t> OneCharacter(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (utf8.size() != length) return std::nullopt;
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) c = c << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return c;
}

// The letter or digit of the key's place ("KeyD" is d), for Alt keys whose character the
// keyboard layout changed (Alt-D types "∂" on some).
char32_t PlaceCharacter(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key")) return static_cast<char32_t>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.starts_with("Digit")) return static_cast<char32_t>(code[5]);
  if (code == "Minus") return '-';
  if (code == "Equal") return '=';
  return 0;
}

std::optional<KeyCode> NamedKey(const BrowserKeyEvent& e) {
  for (const ScanKey& k : kScanKeys) {
    if (k.name != e.key) continue;
    const int scan = e.alt ? k.alt : e.ctrl ? k.ctrl : e.shift ? k.shift : k.plain;
    return scan == 0 ? key::None : ExtendedKeyCode(scan);
  }
  for (const CharacterKey& k : kCharacterKeys)
    if (k.name == e.key) return e.shift ? k.shift : k.plain;
  return std::nullopt;
}

char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool LeftToBrowser(const BrowserKeyEvent& e) {
  if (!e.ctrl || e.alt) return false;
  const std::optional<char32_t> c = OneCharacter(e.key);
  return c && *c < 128 && std::string_view(kBrowserCtrlKeys).find(static_cast<char>(Lower(*c))) != std::string_view::npos;
}

}  // namespace

BrowserKey BrowserKeyOf(const BrowserKeyEvent& e) {
  for (std::string_view k : kComposingKeys)
    if (e.key == k) return {key::None, false};
  if (LeftToBrowser(e)) return {key::None, false};
  if (const std::optional<KeyCode> named = NamedKey(e)) return {*named};
  const std::optional<char32_t> c = OneCharacter(e.key);
  if (!c) return {};  // a modifier alone, or a key the PC does not have
  const bool alt_gr = e.ctrl && e.alt;  // how some systems report AltGr
  if (e.alt && !alt_gr) {
    const char32_t letter = ScanCodeOf(*c) != 0 ? *c : PlaceCharacter(e.code);
    return {AltKey(letter)};
  }
  if (e.ctrl && !alt_gr) {
    const char32_t letter = Lower(*c);  // Ctrl with a letter is its control character
    if (letter >= 'a' && letter <= 'z') return {static_cast<KeyCode>(letter - 'a' + 1)};
    return {};
  }
  return {TypedKey(*c)};
}

}  // namespace scn
