// Keeps one flat table from curses key numbers to PC key codes. The constructor fills it with the
// fixed curses keys, getting each code from PcKeyCode by label and form; Bind then adds or
// replaces entries, which is how key numbers assigned at run time get in. Function searches the
// same table and gives key::None for a number without an entry.
#define NCURSES_WIDECHAR 1
#include "consoles/terminal/key_decoder.h"

#include <curses.h>

#include <stdexcept>
#include <string>

#include "screen/pc/pc_keyboard.h"

namespace scn {

namespace {

// A curses key and the form of the PC key it stands for.
struct CursesKey {
  int function_key;
  std::string_view label;
  KeyForm form;
};

// Terminals send Shift-, Ctrl- and Alt-F1..F12 as F13..F24, F25..F36 and F49..F60.
struct FunctionKeyBlock {
  int first;
  KeyForm form;
};
// A block's first number is that form's F1. F37 to F48 belong to no block, so the constructor
// leaves them unbound.
constexpr FunctionKeyBlock kFunctionKeyBlocks[] = {
    {1, KeyForm::kPlain}, {13, KeyForm::kShift}, {25, KeyForm::kCtrl}, {49, KeyForm::kAlt}};
constexpr int kFunctionKeys = 12;

constexpr CursesKey kCursesKeys[] = {
    {KEY_HOME, "Home", KeyForm::kPlain},   {KEY_A1, "Home", KeyForm::kPlain},
    {KEY_UP, "Up", KeyForm::kPlain},       {KEY_PPAGE, "PgUp", KeyForm::kPlain},
    {KEY_A3, "PgUp", KeyForm::kPlain},     {KEY_LEFT, "Left", KeyForm::kPlain},
    {KEY_RIGHT, "Right", KeyForm::kPlain}, {KEY_END, "End", KeyForm::kPlain},
    {KEY_C1, "End", KeyForm::kPlain},      {KEY_DOWN, "Down", KeyForm::kPlain},
    {KEY_NPAGE, "PgDn", KeyForm::kPlain},  {KEY_C3, "PgDn", KeyForm::kPlain},
    {KEY_IC, "Ins", KeyForm::kPlain},      {KEY_DC, "Del", KeyForm::kPlain},
    {KEY_BTAB, "Tab", KeyForm::kShift},
    {KEY_SHOME, "Home", KeyForm::kShift},  {KEY_SR, "Up", KeyForm::kShift},
    {KEY_SPREVIOUS, "PgUp", KeyForm::kShift}, {KEY_SLEFT, "Left", KeyForm::kShift},
    {KEY_SRIGHT, "Right", KeyForm::kShift}, {KEY_SEND, "End", KeyForm::kShift},
    {KEY_SF, "Down", KeyForm::kShift},     {KEY_SNEXT, "PgDn", KeyForm::kShift},
    {KEY_SIC, "Ins", KeyForm::kShift},     {KEY_SDC, "Del", KeyForm::kShift},
    // Keys the terminal gives as function keys although the PC gives them as characters.
    {KEY_BACKSPACE, "BS", KeyForm::kPlain}, {KEY_ENTER, "Enter", KeyForm::kPlain},
};

}  // namespace

KeyDecoder::KeyDecoder() {
  for (const FunctionKeyBlock& block : kFunctionKeyBlocks)
    for (int n = 1; n <= kFunctionKeys; ++n) {
      // Shift-F3, for example: the block starts at 13, so n = 3 binds KEY_F(15) to the code of F3
      // in its Shift form.
      const KeyCode code = PcKeyCode("F" + std::to_string(n), block.form);
      if (code != key::None) Bind(KEY_F(block.first + n - 1), code);
    }
  for (const CursesKey& k : kCursesKeys) Bind(k.function_key, PcKeyCode(k.label, k.form));
}

// A number already in the table has its code replaced in place, so each number has at most one
// entry and the latest binding holds.
void KeyDecoder::Bind(int function_key, KeyCode code) {
  for (std::size_t i = 0; i < count_; ++i) {
    if (bindings_[i].function_key == function_key) {
      bindings_[i].code = code;
      return;
    }
  }
  // Only a new number can get here; replacing a code still works when the table is full.
  if (count_ == kMaxBindings) throw std::logic_error("KeyDecoder: too many key bindings");
  bindings_[count_++] = {function_key, code};
}

KeyCode KeyDecoder::Function(int function_key) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (bindings_[i].function_key == function_key) return bindings_[i].code;
  return key::None;
}

}  // namespace scn
