/*
 * Checks how a browser's key event becomes one of the program's key codes, and whether the browser
 * is kept from acting on the key itself. Small helpers build the events, tables pair each with its
 * expected result, and every row goes through BrowserKeyOf. Rows do not depend on each other, as
 * each call gets just its event. The last test covers the second half of the answer,
 * `prevent_default`, and ties it to the code.
 */
#include "consoles/browser/browser_keys.h"

#include <gtest/gtest.h>

#include "screen/key_codes.h"

namespace scn {
namespace {

struct KeyCase {
  BrowserKeyEvent event;
  KeyCode expected;
};

// These four fill BrowserKeyEvent by position: key, code, shift, ctrl, alt. The three flags are
// all bool, so changing their order in the struct would still compile and would quietly test other
// keys.
BrowserKeyEvent Plain(std::string_view key, std::string_view code = {}) { return {key, code}; }
BrowserKeyEvent Shift(std::string_view key) { return {key, {}, true}; }
BrowserKeyEvent Ctrl(std::string_view key, std::string_view code = {}) { return {key, code, false, true}; }
BrowserKeyEvent Alt(std::string_view key, std::string_view code) { return {key, code, false, false, true}; }

// Many expected codes are 128 plus the PC's extended scan code: Shift-F1 is 128 + 84 = 212. Shift
// gives F1 and Tab codes of their own but leaves an arrow as the plain arrow, and Shift-F11 gives
// nothing.
TEST(BrowserKeys, NamedKeysGiveThePcCodesTheTerminalGives) {
  const KeyCase cases[] = {
      {Plain("F1"), key::F1},           {Plain("F10"), key::F10},      {Plain("F11"), key::F11},
      {Plain("F12"), key::F12},         {Shift("F1"), 128 + 84},       {Ctrl("F1"), 128 + 94},
      {Alt("F1", "F1"), 128 + 104},     {Shift("F11"), key::None},     {Plain("ArrowUp"), key::Up},
      {Plain("ArrowDown"), key::Down},  {Plain("ArrowLeft"), key::Left}, {Plain("ArrowRight"), key::Right},
      {Shift("ArrowUp"), key::Up},      {Ctrl("ArrowLeft"), key::CtrlLeft}, {Ctrl("ArrowRight"), key::CtrlRight},
      {Ctrl("Home"), 128 + 119},        {Ctrl("PageUp"), 138},         {Plain("Home"), key::Home},
      {Plain("End"), key::End},         {Plain("PageUp"), key::PgUp},  {Plain("PageDown"), key::PgDn},
      {Plain("Insert"), key::Ins},      {Plain("Delete"), key::Del},   {Plain("Tab"), key::Tab},
      {Shift("Tab"), key::ShiftTab},    {Plain("Enter", "Enter"), key::Enter},
      {Plain("Enter", "NumpadEnter"), key::Enter}, {Plain("Escape"), key::Esc},
      {Plain("Backspace"), key::Backspace},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(BrowserKeyOf(c.event).code, c.expected) << c.event.key << " shift " << c.event.shift
                                                       << " ctrl " << c.event.ctrl << " alt " << c.event.alt;
}

// TypedChar keeps a typed byte above 127 apart from the key with the same number. A character
// without a code page 437 byte, such as the euro sign, gives Untypable, which is not the same as
// no key.
TEST(BrowserKeys, TypedCharactersBecomeTheirCodePageBytes) {
  const KeyCase cases[] = {
      {Plain("a"), 'a'},                 {Shift("A"), 'A'},             {Plain(" "), ' '},
      {Plain("7", "Numpad7"), '7'},      {Plain("é"), TypedChar(0x82)}, {Plain("Ä"), TypedChar(0x8E)},
      {Plain("½"), TypedChar(0xAB)},     {Plain("€"), key::Untypable},  {Plain("😀"), key::Untypable},
      // AltGr, which some systems report as Ctrl and Alt together, types its character.
      {{"ß", "KeyS", false, true, true}, TypedChar(0xE1)},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(BrowserKeyOf(c.event).code, c.expected) << c.event.key;
}

// Ctrl with a letter gives the letter's place in the alphabet, in either case: R is the 18th, so
// 18. Digits have no such code, so Ctrl-1 gives nothing.
TEST(BrowserKeys, AltAndCtrlKeys) {
  const KeyCase cases[] = {
      {Alt("d", "KeyD"), key::AltD},  {Alt("e", "KeyE"), key::AltE},   {Alt("D", "KeyD"), key::AltD},
      // A layout whose Alt-D types another character: the key's place says which letter it is.
      {Alt("∂", "KeyD"), key::AltD},  {Alt("1", "Digit1"), 128 + 120}, {Alt(",", "Comma"), key::None},
      {Ctrl("z", "KeyZ"), key::CtrlZ}, {Ctrl("y", "KeyY"), key::CtrlY}, {Ctrl("Z", "KeyZ"), key::CtrlZ},
      {Ctrl("r", "KeyR"), 18},        {Ctrl("1", "Digit1"), key::None},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(BrowserKeyOf(c.event).code, c.expected) << c.event.key;
}

TEST(BrowserKeys, TheBrowserKeepsOnlyFindCopyZoomAndKeysBeingComposed) {
  struct Case {
    BrowserKeyEvent event;
    bool prevent;
  };
  const Case cases[] = {
      {Plain("F1"), true},       {Plain("F5"), true},   {Plain("F7"), true},     {Plain("F11"), true},
      {Alt("Alt", "AltLeft"), true}, {Ctrl("r"), true}, {Plain("Shift"), true},  {Ctrl("f"), false},
      {Ctrl("F"), false},        {Ctrl("c"), false},    {Ctrl("+"), false},      {Ctrl("-"), false},
      {Ctrl("0"), false},        {Plain("Dead"), false}, {Plain("Process"), false},
  };
  for (const Case& c : cases) {
    const BrowserKey k = BrowserKeyOf(c.event);
    EXPECT_EQ(k.prevent_default, c.prevent) << c.event.key;
    // A key left to the browser must give no code, or one press would act in both the page and the
    // program. The reverse is not demanded: the codes of prevented keys are not looked at here.
    if (!c.prevent) {
      EXPECT_EQ(k.code, key::None) << c.event.key;
    }
  }
}

}  // namespace
}  // namespace scn
