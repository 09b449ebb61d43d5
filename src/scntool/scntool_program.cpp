// The whole of scntool: its subcommands behind one command line, and its second name.
#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <iostream>
#include <string_view>
#include <vector>

#include "files/file_lock.h"
#include "files/program_path.h"
#include "scntool/cli_io.h"
#include "scntool/scntool_program.h"
#include "scntool/subcommands.h"

#ifndef SCNEDIT_VERSION
#define SCNEDIT_VERSION "unknown"
#endif

namespace {
// The version of the project and the kind of file lock, as scnedit --version prints them.
std::string Version() { return "scntool " SCNEDIT_VERSION "\nfile lock: " + std::string(scn::LockKind()); }

// Under its second name scntool is git's textconv: `scntool-textconv FILE` is `scntool dump
// --textconv FILE`. A command of one word is started by git itself, where one of several words
// costs a shell for each file of a long `git log -p`.
std::vector<char*> WordsOf(int argc, char** argv) {
  static char dump[] = "dump", textconv[] = "--textconv";
  std::vector<char*> words(argv, argv + argc);
  if (argc > 0 && scn::cli::ProgramStem(argv[0]) == "scntool-textconv")
    words.insert(words.begin() + 1, {dump, textconv});
  return words;
}

// The status of `print` (the help or the version), once what it printed has reached standard
// output.
template <typename Print>
int Printed(Print print) {
  errno = 0;
  const int status = print();
  std::cout.flush();
  if (std::cout) return status;
  scn::cli::ReportStandardOutputFailure(errno != 0 ? errno : EIO);
  return scn::cli::kExitTrouble;
}

}  // namespace

std::string_view scn::cli::ProgramStem(std::string_view path) {
  std::string_view name = path.substr(path.find_last_of("/\\") + 1);
  constexpr std::string_view kWindowsProgram = ".exe";
  if (name.size() > kWindowsProgram.size()) {
    const std::string_view ending = name.substr(name.size() - kWindowsProgram.size());
    bool same = true;
    for (std::size_t i = 0; i < ending.size(); ++i)
      same = same && std::tolower(static_cast<unsigned char>(ending[i])) == kWindowsProgram[i];
    if (same) name.remove_suffix(kWindowsProgram.size());
  }
  return name;
}

int scn::cli::RunScntool(int argc, char** argv) {
  using namespace scn::cli;
  scn::RememberProgramArgument(argc > 0 ? argv[0] : nullptr);
  CLI::App app{"scntool: scenario files as text, both ways, with diff and check; units as a spreadsheet, the map as a picture", "scntool"};
  app.set_version_flag("--version", Version(), "Show the version and leave");
  app.require_subcommand(1, 1);
  app.fallthrough(false);
  Action chosen;
  for (const Subcommand& sub : Subcommands()) {
    CLI::App* command = app.add_subcommand(std::string(sub.name), std::string(sub.summary));
    Action action = sub.attach(*command);
    command->callback([&chosen, action] { chosen = action; });
  }
  try {
    std::vector<char*> words = WordsOf(argc, argv);
    app.parse(static_cast<int>(words.size()), words.data());
  } catch (const CLI::CallForHelp& e) {
    return Printed([&] { return app.exit(e); });
  } catch (const CLI::CallForAllHelp& e) {
    return Printed([&] { return app.exit(e); });
  } catch (const CLI::CallForVersion& e) {
    return Printed([&] { return app.exit(e); });
  } catch (const CLI::ParseError& e) {
    app.exit(e, std::cerr, std::cerr);
    return kExitTrouble;
  }
  try {
    return chosen ? chosen() : kExitTrouble;
  } catch (const std::bad_alloc&) {
    std::cerr << "scntool: error: not enough memory\n";
    return kExitTrouble;
  }
}
