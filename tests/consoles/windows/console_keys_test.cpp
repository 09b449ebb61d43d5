// The Win32 console's input records as the program's keys: the named keys through the PC
// keyboard table by their virtual keys, Alt with letters, typed characters, and the mouse's
// reports as presses, releases and moves.
#include "consoles/windows/console_keys.h"

#include <gtest/gtest.h>

namespace scn {
namespace {

using namespace console_flags;

// Windows virtual-key codes. Letters and digits have the code of their ASCII capital or digit, so
// D is 0x44 and 1 is 0x31. kNoKey is for records that carry just a character.
constexpr std::uint16_t kF1 = 0x70, kF10 = 0x79, kF12 = 0x7B, kHome = 0x24, kLeft = 0x25, kPageDown = 0x22,
                        kEnter = 0x0D, kTab = 0x09, kEscape = 0x1B, kShiftKey = 0x10, kKeyD = 0x44, kKey1 = 0x31,
                        kKeyZ = 0x5A, kNoKey = 0;

struct KeyCase {
  const char* what;
  // In order: whether the key went down, its virtual key, its UTF-16 character (0 for none) and
  // the modifier flags.
  ConsoleKeyEvent event;
  KeyCode expected;
};

// Keys without an ASCII code are 128 plus the PC's extended key code: F1 with Shift is 84, with
// Ctrl 94 and with Alt 104. AltGr arrives as right Alt with left Ctrl, so that pair must give the
// character and not an Alt key. A surrogate pair arrives as two records; the first half gives
// Untypable and the second None, so one character counts as one key.
TEST(ConsoleKeys, RecordsGiveThePcCodes) {
  const KeyCase cases[] = {
      {"F1", {true, kF1, 0, 0}, key::F1},
      {"Shift-F1", {true, kF1, 0, kShift}, 128 + 84},
      {"Ctrl-F1 (right Ctrl)", {true, kF1, 0, kRightCtrl}, 128 + 94},
      {"Alt-F10", {true, kF10, 0, kLeftAlt}, 128 + 113},
      {"Alt wins over Ctrl and Shift", {true, kF1, 0, kLeftAlt | kLeftCtrl | kShift}, 128 + 104},
      {"F12", {true, kF12, 0, 0}, key::F12},
      {"Shift-F12: the PC has none", {true, kF12, 0, kShift}, key::None},
      {"Home", {true, kHome, 0, 0}, key::Home},
      {"Ctrl-Home", {true, kHome, 0, kLeftCtrl}, 128 + 119},
      {"Ctrl-Left", {true, kLeft, 0, kLeftCtrl}, key::CtrlLeft},
      {"Shift-PgDn is PgDn", {true, kPageDown, 0, kShift}, key::PgDn},
      {"Enter", {true, kEnter, u'\r', 0}, key::Enter},
      {"Shift-Tab", {true, kTab, u'\t', kShift}, key::ShiftTab},
      // Wine's console gives Esc without its character, a PC console with it.
      {"Esc without a character", {true, kEscape, 0, 0}, key::Esc},
      {"Esc with its character", {true, kEscape, 0x1B, 0}, key::Esc},
      {"Alt-D", {true, kKeyD, u'd', kLeftAlt}, key::AltD},
      {"Alt-Shift-D", {true, kKeyD, u'D', kLeftAlt | kShift}, key::AltD},
      {"Alt-1", {true, kKey1, u'1', kRightAlt}, 128 + 120},
      {"Ctrl-Z", {true, kKeyZ, 0x1A, kLeftCtrl}, key::CtrlZ},
      {"AltGr types its character", {true, 0x51, u'@', kRightAlt | kLeftCtrl}, '@'},
      {"a typed letter", {true, 0x41, u'a', 0}, 'a'},
      {"a typed U umlaut", {true, kNoKey, u'\u00DC', 0}, TypedChar(154)},
      {"a character code page 437 lacks", {true, kNoKey, u'\u20AC', 0}, key::Untypable},
      {"half a character beyond the BMP", {true, kNoKey, 0xD83D, 0}, key::Untypable},
      {"its other half", {true, kNoKey, 0xDE00, 0}, key::None},
      {"a release", {false, kF1, 0, 0}, key::None},
      {"Shift alone", {true, kShiftKey, 0, kShift}, key::None},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(KeyOfConsoleEvent(c.event), c.expected) << c.what;
}

// Reports carry the buttons held now, not the one that changed, so the mouse compares each with
// the state it kept. The calls below therefore depend on their order.
TEST(ConsoleMouse, ButtonChangesArePressesAndReleases) {
  ConsoleMouse mouse;
  // Turns a report that gives no event into -1, so both outcomes compare as plain integers.
  const auto kind = [&](ConsoleMouseEvent e) {
    const std::optional<MouseEvent> read = mouse.Read(e);
    return read ? static_cast<int>(read->kind) : -1;
  };
  EXPECT_EQ(kind({5, 6, 0, kMoved}), MouseEvent::kMove);
  EXPECT_EQ(kind({5, 6, kLeftButton, 0}), MouseEvent::kLeftPress);
  EXPECT_EQ(kind({7, 6, kLeftButton, kMoved}), MouseEvent::kMove) << "a drag is a move";
  EXPECT_EQ(kind({7, 6, kLeftButton | kRightButton, 0}), MouseEvent::kRightPress) << "the second button";
  EXPECT_EQ(kind({7, 6, 0, 0}), MouseEvent::kRelease);
  // A wheel report has its turn in the high word of the buttons field; it must neither count as a
  // press nor disturb the remembered buttons, which the next line checks.
  EXPECT_EQ(kind({7, 6, 0x00780000, kWheeled}), -1) << "the wheel";
  EXPECT_EQ(kind({7, 6, 0, 0}), -1) << "nothing changed";
  const std::optional<MouseEvent> at = mouse.Read({12, 3, kRightButton, 0});
  ASSERT_TRUE(at);
  EXPECT_EQ(at->kind, MouseEvent::kRightPress);
  EXPECT_EQ(at->column, 12);
  EXPECT_EQ(at->row, 3);
}

}  // namespace
}  // namespace scn
