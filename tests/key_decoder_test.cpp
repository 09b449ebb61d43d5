// Checks how curses keys, typed characters, Esc followed by a character, and mouse reports become
// the editor's key codes. Function looks a key up in a KeyDecoder, which Bind can extend at run
// time, while Character and AltCharacter need no object. MouseReader remembers a position between
// reports, so the order of its calls matters. The macro has to be defined before curses.h is first
// included, directly or through another header, or ncurses may leave out its wide-character
// declarations.
#define NCURSES_WIDECHAR 1
#include "ui/key_decoder.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace scn {
namespace {

struct FunctionCase {
  int curses_key;
  KeyCode expected;
};

// Extended keys mostly give 128 plus their PC scan code: F2 has scan code 60 and gives 188. In
// xterm's numbering KEY_F(13), KEY_F(25) and KEY_F(49) are F1 with Shift, Ctrl and Alt, scan codes
// 84, 94 and 104. F11 and F12 do not follow the sum and have codes of their own.
TEST(KeyDecoder, FunctionKeysGiveThePcCodes) {
  const FunctionCase cases[] = {
      {KEY_F(1), key::F1},          {KEY_F(2), 188},           {KEY_F(9), 195},
      {KEY_F(10), key::F10},        {KEY_F(11), 139},          {KEY_F(12), 140},
      {KEY_F(13), 128 + 84},        {KEY_F(25), 128 + 94},     {KEY_F(49), 128 + 104},
      {KEY_UP, key::Up},            {KEY_DOWN, key::Down},     {KEY_LEFT, key::Left},
      {KEY_RIGHT, key::Right},      {KEY_HOME, key::Home},     {KEY_END, key::End},
      {KEY_PPAGE, key::PgUp},       {KEY_NPAGE, key::PgDn},    {KEY_IC, key::Ins},
      {KEY_DC, key::Del},           {KEY_BTAB, 143},           {KEY_BACKSPACE, key::Backspace},
      {KEY_ENTER, key::Enter},      {KEY_A1, key::Home},       {KEY_C3, key::PgDn},
  };
  const KeyDecoder decoder;
  for (const FunctionCase& c : cases)
    EXPECT_EQ(decoder.Function(c.curses_key), c.expected) << "curses key " << c.curses_key;
}

// Covers the gaps between the accepted groups of function keys, such as 23 and 24, as well as
// curses events that are no keys and a number above KEY_MAX that nobody has bound.
TEST(KeyDecoder, KeysOutsideTheRuleAreDropped) {
  const KeyDecoder decoder;
  for (int k : {KEY_F(23), KEY_F(24), KEY_F(37), KEY_F(63), KEY_B2, KEY_RESIZE, KEY_MOUSE,
                KEY_SLEFT, KEY_MAX + 50})
    EXPECT_EQ(decoder.Function(k), key::None) << "curses key " << k;
}

// Numbers above KEY_MAX have no fixed meaning in curses, so a decoder knows them only after Bind.
TEST(KeyDecoder, RunTimeBindingsAddCtrlArrows) {
  KeyDecoder decoder;
  decoder.Bind(KEY_MAX + 7, key::CtrlLeft);
  decoder.Bind(KEY_MAX + 8, key::CtrlRight);
  EXPECT_EQ(decoder.Function(KEY_MAX + 7), 243);
  EXPECT_EQ(decoder.Function(KEY_MAX + 8), 244);
  decoder.Bind(KEY_MAX + 7, key::Home);  // a second binding of the same key replaces the first
  EXPECT_EQ(decoder.Function(KEY_MAX + 7), key::Home);
}

// Line feed and carriage return both give Enter, and 8 and 127 both give 8, since terminals differ
// in what they send. Character 0 counts as no key.
TEST(KeyDecoder, AsciiCharactersGiveTheirCodeAndOthersAreDropped) {
  struct Case {
    char32_t c;
    KeyCode expected;
  };
  const Case cases[] = {
      {'a', 'a'},     {'Z', 'Z'},       {'7', '7'},        {' ', ' '},
      {27, key::Esc}, {13, key::Enter}, {10, key::Enter},  {9, key::Tab},
      {8, 8},         {127, 8},         {3, 3},            {26, 26},
      {28, 28},       {0, key::None},   {126, '~'},
      // Non-ASCII characters never become their code page 437 codes, which are the mouse and
      // extended keys: "\u00E4" would be the right button, "\u00E9" a mouse move, "\u2557" F1.
      {U'\u00C7', key::None}, {U'\u00E9', key::None}, {U'\u00E4', key::None},
      {U'\u00C5', key::None}, {U'\u2557', key::None}, {U'\u00A0', key::None},
      {U'\u2591', key::None}, {U'\u20AC', key::None}, {U'\u4E00', key::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyDecoder::Character(c.c), c.expected) << "U+" << std::hex << static_cast<int>(c.c);
}

// The code is 128 plus the scan code, the same for both cases: D has 32 and gives 160. Alt-8
// reaches 255, the top of a byte; Alt-9 would be 256, so the keys from 9 to = take 134 to 137
// instead.
TEST(KeyDecoder, EscThenALetterIsAltLetter) {
  struct Case {
    char32_t c;
    KeyCode expected;
  };
  const Case cases[] = {
      {'d', 160},  {'D', 160},  {'e', 146},  {'E', 146}, {'q', 128 + 16}, {'p', 128 + 25},
      {'a', 158},  {'l', 166},  {'z', 172},  {'m', 178}, {'x', 173},      {'1', 248},
      {'8', 255},  {'9', 134},  {'0', 135},  {'-', 136}, {'=', 137},
      {27, key::None},  // Alt-Esc gives nothing
      {'[', key::None}, {';', key::None}, {13, key::None}, {U'\u00E9', key::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyDecoder::AltCharacter(c.c), c.expected) << "Esc + " << static_cast<int>(c.c);
}

TEST(MouseReader, ClicksGiveOneCodeEach) {
  MouseReader mouse;
  EXPECT_EQ(mouse.Read({MouseEvent::kLeftPress, 10, 10}), 133);
  EXPECT_EQ(mouse.Read({MouseEvent::kRightPress, 10, 10}), 132);
}

// A move needs two columns or one row. From column 40, a report at 41 gives nothing and does not
// become the new reference, so 42 counts as two columns and slow movement still adds up. The steps
// share one reader and depend on their order.
TEST(MouseReader, MovesAreMeasuredFromTheLastMoveThatGaveACode) {
  MouseReader mouse;
  struct Step {
    int column, row;
    KeyCode expected;
  };
  const Step steps[] = {
      {40, 12, key::None},        // the first report only places the pointer
      {41, 12, key::None},        // one column sideways is not yet a move
      {42, 12, key::MouseRight},  // two are
      {42, 13, key::MouseDown},   {42, 12, key::MouseUp},
      {40, 12, key::MouseLeft},   {43, 13, key::MouseDown},  // up and down count first
      {43, 13, key::None},
  };
  for (const Step& s : steps)
    EXPECT_EQ(mouse.Read({MouseEvent::kMove, s.column, s.row}), s.expected)
        << "at " << s.column << "," << s.row;
}

}  // namespace
}  // namespace scn
