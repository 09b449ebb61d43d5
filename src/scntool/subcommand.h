#pragma once
#include <functional>
#include <string_view>

namespace CLI {
class App;
}

namespace scn::cli {

// Exit statuses, as diff(1) and grep(1) have them.
inline constexpr int kExitClean = 0;     // equal, nothing found, done
inline constexpr int kExitFindings = 1;  // differs, findings
inline constexpr int kExitTrouble = 2;   // a usage error, a file that cannot be read or written

// What a chosen subcommand runs, its options parsed; returns the exit status.
using Action = std::function<int()>;

// One subcommand: its name, its line in `scntool --help`, and the function that declares its
// options on `command` and returns its action. Adding a subcommand is one row in
// subcommands.cpp and one file that defines its attach function.
struct Subcommand {
  std::string_view name;
  std::string_view summary;
  Action (*attach)(CLI::App& command);
};

}  // namespace scn::cli
