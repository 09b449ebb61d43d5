#pragma once
#include <span>

#include "screen/key_codes.h"

namespace scn {

// A sequence a terminal sends for a key, and the key it is to the program.
struct KeySequence {
  const char* sequence;
  KeyCode key;
};

// The keypad in keypad-transmit mode (which the program switches on): Enter, the digits and the
// signs, as xterm sends them. tmux and screen name none of them, xterm names them keys the program
// does not read; vt100 sends its function keys F5 to F10 and its keypad's corners with some of them,
// and there those keys come first.
std::span<const KeySequence> KeypadSequences();

// The sequences terminals send for the keys the program uses although their entry names another
// (the cursor keys outside keypad mode, the rxvt and Linux console function keys, F5-F12 under a
// TERM such as vt100, Shift-Tab and the Shift-cursor keys): they give their keys whenever the
// entry gives them no key the program reads, so such a key never arrives as Esc plus letters,
// is swallowed, or is lost to a capability the program does not read.
std::span<const KeySequence> UsualSequences();

// Ctrl with the cursor keys: the extended terminfo capability that names the key, the sequence
// every emulator sends for it, and the key.
struct ModifiedKey {
  const char* capability;
  const char* usual_sequence;
  KeyCode key;
};
std::span<const ModifiedKey> ModifiedKeys();

}  // namespace scn
