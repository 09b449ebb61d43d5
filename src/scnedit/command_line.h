#pragma once
#include <optional>
#include <string>

namespace scn {

// What the command line asks of a run: `scnedit [--no-mouse] [FILE]`. --help, --version and a
// usage error are answered without a terminal: the texts to print and the exit status.
struct CommandLine {
  std::string file;   // loaded at start as F8 would load it; empty: none
  bool mouse = true;  // false: the mouse stays the terminal's (its selection and scrolling)
  std::optional<int> exit_status;
  std::string out;    // for standard output
  std::string err;    // for standard error
};

// `readme`: where the README is, for --help to name; nothing names none.
CommandLine ParseCommandLine(int argc, const char* const* argv, const std::optional<std::string>& readme);

}  // namespace scn
