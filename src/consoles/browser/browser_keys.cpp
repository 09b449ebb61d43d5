#include "consoles/browser/browser_keys.h"

#include <optional>

#include "consoles/typed_keys.h"
#include "format/text/utf8.h"
#include "screen/pc/pc_keyboard.h"

namespace scn {

namespace {

// Ctrl keys left to the browser: find, copy, and the page's zoom (which the screen follows).
constexpr char kBrowserCtrlKeys[] = "fgc+-=0";

// Keys still being composed into a character, or given to an input method: not keys yet.
constexpr std::string_view kComposingKeys[] = {"Dead", "Process", "Unidentified", "Compose"};

// The one code point of a key that types a character; none for a named key ("Shift", "F1").
std::optional<char32_t> OneCharacter(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const Utf8Char c = DecodeUtf8At(utf8, 0);
  if (c.length == 0 || c.length != utf8.size()) return std::nullopt;
  return c.code;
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

// The key's form as the PC has it: Alt before Ctrl before Shift.
KeyForm FormOf(const BrowserKeyEvent& e) {
  return e.alt ? KeyForm::kAlt : e.ctrl ? KeyForm::kCtrl : e.shift ? KeyForm::kShift : KeyForm::kPlain;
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
  if (const PcKey* named = PcKeyNamed(e.key)) return {named->In(FormOf(e))};
  const std::optional<char32_t> c = OneCharacter(e.key);
  if (!c) return {};  // a modifier alone, or a key the PC does not have
  const bool alt_gr = e.ctrl && e.alt;  // how some systems report AltGr
  if (e.alt && !alt_gr) {
    const char32_t letter = AltScanCode(*c) != 0 ? *c : PlaceCharacter(e.code);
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
