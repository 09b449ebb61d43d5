#include "screen/pc/pc_keyboard.h"

namespace scn {

namespace {

struct AltKey {
  char32_t key;
  int scan_code;
};

// The letters and digits of the main keyboard, row by row, and the Alt codes of the digit row.
constexpr AltKey kAltKeys[] = {
    {'q', 16}, {'w', 17}, {'e', 18}, {'r', 19}, {'t', 20}, {'y', 21}, {'u', 22},
    {'i', 23}, {'o', 24}, {'p', 25}, {'a', 30}, {'s', 31}, {'d', 32}, {'f', 33},
    {'g', 34}, {'h', 35}, {'j', 36}, {'k', 37}, {'l', 38}, {'z', 44}, {'x', 45},
    {'c', 46}, {'v', 47}, {'b', 48}, {'n', 49}, {'m', 50}, {'1', 120}, {'2', 121},
    {'3', 122}, {'4', 123}, {'5', 124}, {'6', 125}, {'7', 126}, {'8', 127}, {'9', 128},
    {'0', 129}, {'-', 130}, {'=', 131},
};

}  // namespace

int AltScanCode(char32_t c) {
  if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
  for (const AltKey& k : kAltKeys)
    if (k.key == c) return k.scan_code;
  return 0;
}

}  // namespace scn
