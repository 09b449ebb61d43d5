/*
 * Turns the arguments into a CommandLine with CLI11, and answers help, version and bad usage as
 * text plus an exit status, so nothing here prints or ends the process. CLI11 writes straight into
 * the bound variables while it parses; the result is completed after that from the flag. The help
 * footer is built on each call from the main menu's command table, so a command added there shows
 * up in the help.
 */
#include "scnedit/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <vector>

#include "files/file_lock.h"
#include "format/text/file_name_text.h"
#include "main_menu/main_commands.h"
#include "screen/pc/pc_keyboard.h"

#ifndef SCNEDIT_VERSION
#define SCNEDIT_VERSION "unknown"
#endif

namespace scn {

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage = "Usage: scnedit [--no-mouse] [FILE]\n";

constexpr const char* kOtherKeysInBrief =
    "  Ctrl-Z undo        Ctrl-Y redo  (also in the hex map and unit editors)\n"
    "In every window Esc leaves and F10 accepts. Esc and F8 ask first when changes\n"
    "are not saved; on SIGHUP or SIGTERM they are kept in FILE.save.\n";

// The main menu's keys, each as its label and what it does, five to a line; a column is as
// wide as its widest entry and three blanks.
std::string MainMenuKeys() {
  std::vector<std::string> entries;
  for (const MainCommand& command : MainCommands())
    entries.push_back(std::string(PcKeyLabel(command.key)) + " " + std::string(command.brief));
  // The end key is not part of MainCommands(), so it is added by hand as the last entry.
  entries.push_back(std::string(PcKeyLabel(kEndKey)) + " " + std::string(kEndBrief));
  constexpr std::size_t kPerLine = 5, kGap = 3;
  std::vector<std::size_t> widths(kPerLine, 0);
  // Column and entry are tied by i % 5: entry 7 stands in column 2. If the entries of a column are
  // 6 and 9 bytes long, its width is 12 and the shorter one gets 6 blanks after it.
  for (std::size_t i = 0; i < entries.size(); ++i)
    widths[i % kPerLine] = std::max(widths[i % kPerLine], entries[i].size() + kGap);
  std::string keys = "Keys at the main menu:\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The last entry ends its line even when the row is not full, so the text always closes with a
    // newline, and no line has padding at its end.
    const bool ends_line = i % kPerLine == kPerLine - 1 || i + 1 == entries.size();
    keys += (i % kPerLine == 0 ? "  " : "") + entries[i];
    keys += ends_line ? std::string("\n") : std::string(widths[i % kPerLine] - entries[i].size(), ' ');
  }
  return keys;
}

std::string Footer(const std::optional<std::string>& readme) {
  const std::string more = readme ? " and in " + FileNameLine(*readme) : "";
  return MainMenuKeys() + kOtherKeysInBrief + "\nMore in the manual page scnedit(1)" + more + "\n";
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const std::optional<std::string>& readme) {
  CommandLine line;
  CLI::App cli{"scnedit: a full-screen terminal editor for *.scn scenario files.", "scnedit"};
  cli.add_option("FILE", line.file, "the scenario file to load at start, as F8 would load it")
      ->type_name("");
  bool no_mouse = false;
  cli.add_flag("--no-mouse", no_mouse,
               "leave the mouse to the terminal (its own text selection and scrolling)");
  cli.set_version_flag("--version", std::string("scnedit ") + SCNEDIT_VERSION + "\nfile lock: " + std::string(LockKind()));
  cli.footer(Footer(readme));
  try {
    // CLI11 signals help and version by throwing, and both exceptions derive from ParseError.
    // Their handlers must stand before the general one, or --help would come out as a usage error
    // with status 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    line.out = cli.help();
    line.exit_status = 0;
  } catch (const CLI::CallForVersion& version) {
    line.out = std::string(version.what()) + "\n";
    line.exit_status = 0;
  } catch (const CLI::ParseError& error) {
    // An argument can hold any bytes; it reaches the terminal only through the glyph table.
    line.err = "scnedit: " + FileNameLine(error.what()) + "\n" + kUsage +
               "Try 'scnedit --help' for more.\n";
    line.exit_status = kUsageError;
  }
  line.mouse = !no_mouse;
  return line;
}

}  // namespace scn
