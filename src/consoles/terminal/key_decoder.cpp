#define NCURSES_WIDECHAR 1
#include "consoles/terminal/key_decoder.h"

#include <curses.h>

#include <stdexcept>

namespace scn {

namespace {

struct ScanBinding {
  int function_key;
  int scan_code;
};

// The PC scan codes of the terminal's function keys. Terminals send Shift-, Ctrl- and Alt-F1..F10
// as F13..F22, F25..F34 and F49..F58.
constexpr ScanBinding kFunctionScanCodes[] = {
    {KEY_F(1), 59},     {KEY_F(2), 60},     {KEY_F(3), 61},     {KEY_F(4), 62},
    {KEY_F(5), 63},     {KEY_F(6), 64},     {KEY_F(7), 65},     {KEY_F(8), 66},
    {KEY_F(9), 67},     {KEY_F(10), 68},    {KEY_F(11), 133},   {KEY_F(12), 134},
    {KEY_F(13), 84},    {KEY_F(14), 85},    {KEY_F(15), 86},    {KEY_F(16), 87},
    {KEY_F(17), 88},    {KEY_F(18), 89},    {KEY_F(19), 90},    {KEY_F(20), 91},
    {KEY_F(21), 92},    {KEY_F(22), 93},    {KEY_F(25), 94},    {KEY_F(26), 95},
    {KEY_F(27), 96},    {KEY_F(28), 97},    {KEY_F(29), 98},    {KEY_F(30), 99},
    {KEY_F(31), 100},   {KEY_F(32), 101},   {KEY_F(33), 102},   {KEY_F(34), 103},
    {KEY_F(49), 104},   {KEY_F(50), 105},   {KEY_F(51), 106},   {KEY_F(52), 107},
    {KEY_F(53), 108},   {KEY_F(54), 109},   {KEY_F(55), 110},   {KEY_F(56), 111},
    {KEY_F(57), 112},   {KEY_F(58), 113},
    {KEY_HOME, 71},     {KEY_A1, 71},       {KEY_UP, 72},       {KEY_PPAGE, 73},
    {KEY_A3, 73},       {KEY_LEFT, 75},     {KEY_RIGHT, 77},    {KEY_END, 79},
    {KEY_C1, 79},       {KEY_DOWN, 80},     {KEY_NPAGE, 81},    {KEY_C3, 81},
    {KEY_IC, 82},       {KEY_DC, 83},       {KEY_BTAB, 15},
    // Shift with a grey cursor key is the plain key: the PC gives it the same scan code.
    {KEY_SHOME, 71},    {KEY_SR, 72},       {KEY_SPREVIOUS, 73}, {KEY_SLEFT, 75},
    {KEY_SRIGHT, 77},   {KEY_SEND, 79},     {KEY_SF, 80},       {KEY_SNEXT, 81},
    {KEY_SIC, 82},      {KEY_SDC, 83},
};

// Keys the terminal gives as function keys although the PC gives them as characters.
constexpr ScanBinding kFunctionCharacters[] = {
    {KEY_BACKSPACE, key::Backspace},
    {KEY_ENTER, key::Enter},
};

}  // namespace

KeyDecoder::KeyDecoder() {
  for (const ScanBinding& b : kFunctionScanCodes) Bind(b.function_key, ExtendedKeyCode(b.scan_code));
  for (const ScanBinding& b : kFunctionCharacters)
    Bind(b.function_key, static_cast<KeyCode>(b.scan_code));
}

void KeyDecoder::Bind(int function_key, KeyCode code) {
  for (std::size_t i = 0; i < count_; ++i) {
    if (bindings_[i].function_key == function_key) {
      bindings_[i].code = code;
      return;
    }
  }
  if (count_ == kMaxBindings) throw std::logic_error("KeyDecoder: too many key bindings");
  bindings_[count_++] = {function_key, code};
}

KeyCode KeyDecoder::Function(int function_key) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (bindings_[i].function_key == function_key) return bindings_[i].code;
  return key::None;
}

}  // namespace scn
