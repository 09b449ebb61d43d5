// Writes the key names of the tests (tests/support/key_names.h) as a table for the end-to-end
// scripts: one key a line, its name, code, tmux key, browser key and what the wine door sends.
//   key_names_tsv OUT.tsv
#include <cstdio>
#include <fstream>
#include <string>

#include "support/key_names.h"

// The wine column's bytes with Esc written as \e, as printf and the shell's $'...' read it.
std::string Shown(const std::string& sent) {
  std::string shown;
  for (const char c : sent) shown += c == '\x1b' ? std::string("\\e") : std::string(1, c);
  return shown;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: key_names_tsv OUT.tsv\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << "# Made by tools/key_names_tsv from tests/support/key_names.h; do not edit.\n"
      << "# name\tcode\ttmux\tbrowser\twine\n";
  for (const scn::test::KeyName& k : scn::test::KeyNames())
    out << k.name << '\t' << k.code << '\t' << k.tmux << '\t' << k.browser << '\t' << Shown(k.wine) << '\n';
  return out ? 0 : 1;
}
