// Checks the steps from curses input to key codes: function keys, typed characters, Esc followed
// by a character, and mouse reports. Key cases are independent table rows, whereas the mouse steps
// run in order through one MouseReader, which remembers the pointer's place and a held button.
// MouseEventOf stands before that reader and turns curses' button bits into its events. The define
// must come before curses.h, which reads it to declare the wide-character functions.
#define NCURSES_WIDECHAR 1
#include "consoles/terminal/key_decoder.h"
#include "consoles/terminal/ncurses_key_reader.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace scn {
namespace {

struct FunctionCase {
  int curses_key;
  KeyCode expected;
};

// Curses numbers shifted function keys onward in twelves: KEY_F(13) is Shift-F1, KEY_F(25) Ctrl-F1
// and KEY_F(49) Alt-F1. The plain keys F1 to F10 run from 187 to 196, but F11 and F12 are 139 and
// 140, so one sum can't serve all twelve.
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
      // Shift with a grey cursor key: the plain key, as the PC's scan code is the same.
      {KEY_SR, key::Up},            {KEY_SF, key::Down},       {KEY_SLEFT, key::Left},
      {KEY_SRIGHT, key::Right},     {KEY_SHOME, key::Home},    {KEY_SEND, key::End},
      {KEY_SPREVIOUS, key::PgUp},   {KEY_SNEXT, key::PgDn},    {KEY_SIC, key::Ins},
      {KEY_SDC, key::Del},
  };
  const KeyDecoder decoder;
  for (const FunctionCase& c : cases)
    EXPECT_EQ(decoder.Function(c.curses_key), c.expected) << "curses key " << c.curses_key;
}

// KEY_F(23) and KEY_F(24) are Shift-F11 and Shift-F12, which have no code although Shift-F1 has
// one. KEY_MAX + 50 stands for a number that nothing was bound to.
TEST(KeyDecoder, KeysOutsideTheRuleAreDropped) {
  const KeyDecoder decoder;
  for (int k : {KEY_F(23), KEY_F(24), KEY_F(37), KEY_F(63), KEY_B2, KEY_RESIZE, KEY_MOUSE,
                KEY_MAX + 50})
    EXPECT_EQ(decoder.Function(k), key::None) << "curses key " << k;
}

// Curses has no fixed constants for the Ctrl-arrows, so their numbers above KEY_MAX are known only
// at run time and must be bound before Function can find them.
TEST(KeyDecoder, RunTimeBindingsAddCtrlArrows) {
  KeyDecoder decoder;
  decoder.Bind(KEY_MAX + 7, key::CtrlLeft);
  decoder.Bind(KEY_MAX + 8, key::CtrlRight);
  EXPECT_EQ(decoder.Function(KEY_MAX + 7), 243);
  EXPECT_EQ(decoder.Function(KEY_MAX + 8), 244);
  decoder.Bind(KEY_MAX + 7, key::Home);  // a second binding of the same key replaces the first
  EXPECT_EQ(decoder.Function(KEY_MAX + 7), key::Home);
}

// Both 8 and 127 give 8, as terminals differ in what Backspace sends, while 10 stays apart from
// Enter's 13. The input is Unicode, not a code page byte: 0x85 is a control character there and so
// Untypable, although code page 437 has a letter at that byte.
TEST(KeyDecoder, CharactersAreTypedAsTheirCodePageByteAndControlsAreKeys) {
  struct Case {
    char32_t c;
    KeyCode expected;
  };
  const Case cases[] = {
      {'a', 'a'},     {'Z', 'Z'},       {'7', '7'},        {' ', ' '},
      {27, key::Esc}, {13, key::Enter}, {10, 10},          {9, key::Tab},
      {8, 8},         {127, 8},         {3, 3},            {26, 26},
      {28, 28},       {0, key::None},   {126, '~'},
      // A character beyond ASCII is typed, never the key of its code page 437 code: the c-cedilla
      // (128) is no mouse move, a-umlaut (132) no right button, a frame corner (187) no F1.
      {U'\u00C7', TypedChar(128)}, {U'\u00E9', TypedChar(130)}, {U'\u00E4', TypedChar(132)},
      {U'\u00E1', TypedChar(160)}, {U'\u2557', TypedChar(187)}, {U'\u00A0', TypedChar(255)},
      {U'\u00A3', TypedChar(156)}, {U'\u2302', TypedChar(127)}, {U'\u263A', TypedChar(1)},
      // Characters the code page lacks.
      {U'\u20AC', key::Untypable}, {U'\u4E00', key::Untypable}, {0x85, key::Untypable},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyDecoder::Character(c.c), c.expected) << "U+" << std::hex << static_cast<int>(c.c);
}

// The code is 128 plus the PC's scan code, the same for both cases: D is 128 + 32 = 160. Along the
// digits '8' reaches 255, the top of a byte, and '9' goes on at 134.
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

// The steps share one reader, so their order matters. The release at 50,15 becomes the new
// starting point: 51,15 is only one column away and gives nothing, then 50,16 is one row down and
// gives MouseDown. Measured from the press at 40,12 instead, the first move after the drag would
// already count.
TEST(MouseReader, AClickIsOneKeyHoweverFarTheButtonIsDragged) {
  MouseReader mouse;
  struct Step {
    MouseEvent event;
    KeyCode expected;
  };
  const Step steps[] = {
      {{MouseEvent::kMove, 40, 12}, key::None},  // places the pointer
      {{MouseEvent::kLeftPress, 40, 12}, 133},
      {{MouseEvent::kMove, 40, 15}, key::None},  // dragged while held: no move
      {{MouseEvent::kMove, 50, 15}, key::None},
      {{MouseEvent::kRelease, 50, 15}, key::None},
      {{MouseEvent::kMove, 51, 15}, key::None},  // measured from where the button came up
      {{MouseEvent::kMove, 50, 16}, key::MouseDown},
      {{MouseEvent::kRightPress, 50, 16}, 132},
      {{MouseEvent::kMove, 50, 10}, key::None},
      {{MouseEvent::kRelease, 50, 10}, key::None},
      {{MouseEvent::kMove, 50, 9}, key::MouseUp},
  };
  for (const Step& s : steps)
    EXPECT_EQ(mouse.Read(s.event), s.expected) << "at " << s.event.column << "," << s.event.row;
}

TEST(MouseReader, CursesReportsBecomeEvents) {
  struct Case {
    mmask_t bstate;
    std::optional<MouseEvent::Kind> kind;
  };
  const Case cases[] = {
      {BUTTON1_PRESSED, MouseEvent::kLeftPress},  {BUTTON3_PRESSED, MouseEvent::kRightPress},
      {BUTTON1_RELEASED, MouseEvent::kRelease},   {BUTTON3_RELEASED, MouseEvent::kRelease},
      {REPORT_MOUSE_POSITION, MouseEvent::kMove}, {BUTTON2_PRESSED, std::nullopt},
      {BUTTON4_PRESSED, std::nullopt},  // the wheel
  };
  for (const Case& c : cases) {
    const std::optional<MouseEvent> e = MouseEventOf(c.bstate, 3, 4);
    // Must stop the test on a mismatch, because the lines below read `*c.kind`, which is allowed
    // only when a kind is expected.
    ASSERT_EQ(e.has_value(), c.kind.has_value()) << c.bstate;
    if (e) {
      EXPECT_EQ(e->kind, *c.kind) << c.bstate;
    }
  }
}

// A report that gives no code leaves the starting point where it was. That is why 41 gives nothing
// but 42 counts as two columns from 40; otherwise a slow sideways move would never add up. A move
// that gives a code takes over both coordinates: 43,13 counts as down, and the same place again
// gives nothing.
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
