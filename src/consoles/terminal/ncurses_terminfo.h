#pragma once
#include <string>

namespace scn {

// A string capability of the terminal's terminfo entry; empty when it has none.
std::string Capability(const char* name);

// Written straight to the terminal, not through curses: only after curses has flushed.
void WriteToTerminal(const std::string& text);

}  // namespace scn
