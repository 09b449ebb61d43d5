// The terminal's door to the journeys: one journey (a folder of tests/journeys) replayed on the
// real scnedit in a private tmux server (80 x 50, TERM tmux-256color, escape-time 0), in the
// working folder the scripted console uses. Its keys go in as the terminal's own sequences (the
// tmux names of tests/support/key_names.h); once the program stands still, the screen tmux
// holds, its colours turned back into PC colours through the terminal console's palette, is
// compared with the journey's files cell for cell, and the files written with written.txt.
//
// With --wine the program is scnedit.exe on the Win32 console that wine keeps in the pane, in the
// prefix $WINEPREFIX, its keys by the wine column of the key table. Wine's console writes the
// console's attributes as the same ANSI colours (bit 7, the bright background, as 100..107).
//
//   journey_tmux [--wine] SCNEDIT JOURNEY_FOLDER
//
// Exit status 0 when all agree, 1 when not (the differences on standard output), 77 when the
// journey cannot run here: no tmux (or wine, or scnedit.exe), or a key the door has no sequence
// for (the mouse's, under wine too).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "consoles/terminal/ncurses_palette.h"
#include "support/journey_expected.h"

extern char** environ;

namespace scn::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSkip = 77;
constexpr const char* kPane = "journey:0.0";
constexpr auto kLongestWait = 20s;

// The two ways the door runs the program.
struct DoorKind {
  const char* shown_as;          // where the report says the journey ran
  std::string KeyName::*keys;    // the column of the key table it sends
  // Longer than the program waits after a lone Esc for the rest of a sequence (and, under wine,
  // than its console takes to pass input and output on).
  std::chrono::milliseconds still_for;
  bool wine;
};
constexpr DoorKind kTerminal{"in the terminal", &KeyName::tmux, 100ms, false};
const DoorKind kWine{"on wine's console", &KeyName::wine, 300ms, true};

struct CommandRun {
  int status = -1;
  std::string out;
};

// Runs a program (no shell) with standard input from /dev/null, and takes its standard output.
CommandRun Run(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  CommandRun run;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int raw = 0;
  if (spawned == 0 && ::waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  return run;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A tmux server of this run alone, gone with the object.
class TmuxServer {
 public:
  TmuxServer() : name_("scnedit-journey-" + std::to_string(::getpid())) {}
  ~TmuxServer() { Tmux({"kill-server"}); }
  TmuxServer(const TmuxServer&) = delete;
  TmuxServer& operator=(const TmuxServer&) = delete;

  CommandRun Tmux(std::vector<std::string> words) const {
    words.insert(words.begin(), {"tmux", "-u", "-L", name_, "-f", "/dev/null"});
    return Run(words);
  }

  std::string Format(const std::string& format) const {
    return Trimmed(Tmux({"display-message", "-p", "-t", kPane, format}).out);
  }

  bool Start(const std::string& program, const std::filesystem::path& folder, const DoorKind& door) const {
    std::vector<std::string> words = {
        "start-server", ";", "set-option", "-g", "default-terminal", "tmux-256color", ";",
        "set-option", "-g", "escape-time", "0", ";", "set-option", "-g", "status", "off", ";",
        "set-option", "-g", "remain-on-exit", "on", ";",
        "new-session", "-d", "-s", "journey", "-x", "80", "-y", "50", "-c", folder.string()};
    // More than one word: tmux runs them without a shell of its own. Under wine Ctrl-Z and the
    // quit key must be keys, not the terminal's signals; Ctrl-C stays the interrupt, which wine
    // gives the program as the console's Ctrl-C.
    if (door.wine) words.insert(words.end(), {"/bin/sh", "-c", "stty susp undef quit undef && exec wine \"$0\"", program});
    else words.insert(words.end(), {"/usr/bin/env", program});
    return Tmux(words).status == 0;
  }

 private:
  std::string name_;
};

// ---- Waiting until the program stands still

// A file of /proc, "" once the process is gone.
std::string ProcText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program waits for a key: nothing it has not read lies in its terminal's input, and every
// thread of it sleeps.
class ProgramWatch {
 public:
  ProgramWatch(pid_t pid, const std::string& tty)
      : pid_(pid), tty_(::open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
  ~ProgramWatch() {
    if (tty_ >= 0) ::close(tty_);
  }
  ProgramWatch(const ProgramWatch&) = delete;
  ProgramWatch& operator=(const ProgramWatch&) = delete;

  bool Waiting() const {
    int unread = 0;
    if (tty_ < 0 || ::ioctl(tty_, FIONREAD, &unread) != 0 || unread != 0) return false;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
      const std::string stat = ProcText(task.path() / "stat");
      const std::size_t name_end = stat.rfind(')');
      if (name_end == std::string::npos || stat.compare(name_end, 3, ") S") != 0) return false;
    }
    return !ec;
  }

 private:
  pid_t pid_;
  int tty_;
};

// The pane's cells with their colours, and its cursor and whether the program has ended.
struct PaneShot {
  std::string cells, cursor;
  friend bool operator==(const PaneShot&, const PaneShot&) = default;
};

PaneShot Shoot(const TmuxServer& tmux) {
  const std::string both =
      tmux.Tmux({"capture-pane", "-p", "-e", "-N", "-t", kPane, ";", "display-message", "-p", "-t", kPane,
                 "#{pane_dead} #{cursor_flag} #{cursor_x} #{cursor_y}"})
          .out;
  const std::size_t last_line = Trimmed(both).rfind('\n');
  return {both.substr(0, last_line + 1), Trimmed(both.substr(last_line + 1))};
}

// Something is drawn: the program has started (wine takes a while to start one).
bool Drawn(const PaneShot& shot) { return shot.cells.find_first_not_of(" \n") != std::string::npos; }

// The pane once the program has drawn, has read every key and the screen has not moved for the
// door's time; the fault when that does not come.
std::string WaitUntilStill(const TmuxServer& tmux, const ProgramWatch& program, const DoorKind& door,
                           PaneShot& shot) {
  const auto deadline = Clock::now() + kLongestWait;
  auto still_since = Clock::now();
  for (PaneShot last = Shoot(tmux);; last = shot) {
    std::this_thread::sleep_for(10ms);
    shot = Shoot(tmux);
    if (shot.cursor.starts_with("1 ")) return "the program ended before its keys did";
    if (!(shot == last) || !Drawn(shot) || !program.Waiting()) still_since = Clock::now();
    if (Clock::now() - still_since >= door.still_for) return "";
    if (Clock::now() > deadline) return "the screen never stood still";
  }
}

// ---- Keys

// The steps as tmux send-keys commands, in bursts that each end after an Esc (what follows an
// Esc too soon would be read with it as one Alt key) and before a <disk> step, which is a burst
// of its own with no words. Empty when a key has no sequence.
struct Burst {
  std::vector<std::string> words;
  bool disk = false;
};

std::vector<Burst> KeyBursts(const std::vector<JourneyStep>& steps, const DoorKind& door) {
  std::vector<Burst> bursts(1);
  for (const JourneyStep& step : steps) {
    if (step.disk) {
      if (bursts.back().words.empty()) bursts.pop_back();
      bursts.push_back({.words = {}, .disk = true});
      bursts.emplace_back();
      continue;
    }
    const std::string sent = DoorKey(step.key, door.keys);
    if (sent == "-") return {};
    std::vector<std::string>& words = bursts.back().words;
    if (!words.empty()) words.push_back(";");
    for (const char* word : {"send-keys", "-t", kPane}) words.push_back(word);
    if (FindKeyCode(step.key) == nullptr || sent.starts_with('\x1b')) words.push_back("-l");  // typed, or bytes
    words.push_back(sent);
    if (step.key == key::Esc) bursts.emplace_back();
  }
  if (bursts.back().words.empty()) bursts.pop_back();
  return bursts;
}

// ---- The pane as a PC screen

// The PC colour the terminal console shows as this ANSI colour.
int PcColourOfAnsi(int ansi) {
  for (int pc = 0; pc < 16; ++pc)
    if (AnsiColour(pc) == ansi) return pc;
  throw std::runtime_error("a colour the terminal console never sends: " + std::to_string(ansi));
}

// The terminal's own colours, as the console's pair 0 is: white on black.
struct Pen {
  int foreground = 7, background = 0;
  bool blink = false;
};

void ApplySgr(const std::string& parameters, Pen& pen) {
  std::vector<int> p;
  std::istringstream in(parameters);
  for (std::string n; std::getline(in, n, ';');) p.push_back(n.empty() ? 0 : std::stoi(n));
  if (p.empty()) p.push_back(0);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int n = p[i];
    if (n == 0) pen = Pen{};
    else if (n == 5) pen.blink = true;
    else if (n == 25) pen.blink = false;
    else if (n >= 30 && n <= 37) pen.foreground = n - 30;
    else if (n >= 90 && n <= 97) pen.foreground = n - 90 + 8;
    else if (n == 39) pen.foreground = Pen{}.foreground;
    else if (n >= 40 && n <= 47) pen.background = n - 40;
    else if (n >= 100 && n <= 107) pen.background = n - 100 + 8;
    else if (n == 49) pen.background = Pen{}.background;
    else if ((n == 38 || n == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (n == 38 ? pen.foreground : pen.background) = p[i + 2];
      i += 2;
    } else {
      throw std::runtime_error("an attribute the terminal console never sends: \\e[" + parameters + "m");
    }
  }
}

std::uint8_t PcAttribute(const Pen& pen) {
  const int attribute = PcColourOfAnsi(pen.foreground) | PcColourOfAnsi(pen.background) << 4;
  return static_cast<std::uint8_t>(pen.blink ? attribute | 0x80 : attribute);
}

// The rows of the pane's capture (capture-pane -e: text with SGR sequences) as cells; the rows
// past the screen's must be blank.
void ReadCells(const std::string& capture, TextScreen& screen) {
  const std::vector<std::string> lines = TextLines(capture);
  Pen pen;
  for (std::size_t row = 1; row <= lines.size(); ++row) {
    const std::string& line = lines[row - 1];
    int column = 0;
    for (std::size_t at = 0; at < line.size();) {
      if (line[at] == '\x1b') {
        const std::size_t end = line.find('m', at);
        if (line.compare(at, 2, "\x1b[") != 0 || end == std::string::npos)
          throw std::runtime_error("row " + std::to_string(row) + ": an escape other than a colour");
        ApplySgr(line.substr(at + 2, end - at - 2), pen);
        at = end + 1;
        continue;
      }
      const Utf8Char c = DecodeUtf8At(line, at);
      const std::uint8_t byte = c.length ? Cp437ByteOf(c.code) : 0;
      if (byte == 0) throw std::runtime_error("row " + std::to_string(row) + ": a character the glyph table lacks");
      ++column;
      if (static_cast<int>(row) <= screen.Rows() && column <= TextScreen::kColumns)
        screen.SetCell(column, static_cast<int>(row), Cell{byte, PcAttribute(pen)});
      else if (byte != ' ')
        throw std::runtime_error("row " + std::to_string(row) + " lies past the screen of " +
                                 std::to_string(screen.Rows()) + " rows but is not blank");
      at += c.length;
    }
  }
}

// The pane as the PC screen it shows, as many rows as the journey's screen has. tmux does not
// tell the cursor's shape: a shown cursor takes the shape the journey's files give it.
TextScreen PaneScreen(const PaneShot& shot, const TextScreen& expected) {
  TextScreen screen;
  if (expected.Rows() == 50) screen.SetLines50();
  ReadCells(shot.cells, screen);
  int dead = 0, shown = 0, x = 0, y = 0;
  std::sscanf(shot.cursor.c_str(), "%d %d %d %d", &dead, &shown, &x, &y);
  screen.GotoXY(x + 1, y + 1);
  if (!shown) screen.HideCursor();
  else screen.SetCursorShape(expected.GetCursorShape() == CursorShape::Hidden ? CursorShape::Underline
                                                                               : expected.GetCursorShape());
  return screen;
}

// ---- The working folder as Windows writes it

// Wine gives the Linux root as drive Z:, and the program writes a path with that root and its
// slashes: /tmp/scnedit-journeys/NAME is Z:/tmp/scnedit-journeys/NAME there.
std::string WindowsFormOf(const std::filesystem::path& folder) { return "Z:" + folder.generic_string(); }

std::string RowBytes(const TextScreen& screen, int row) {
  std::string bytes;
  for (int column = 1; column <= TextScreen::kColumns; ++column) bytes += static_cast<char>(screen.ReadCharAt(column, row));
  return bytes;
}

// A row that shows the working folder's path, the same row on Windows showing its Windows form,
// is as the journey's: the path is longer there, so the row is laid out otherwise around it. The
// rows taken so; every other row is compared as it is.
int TakeFolderRowsAsTheJourneys(const TextScreen& expected, const std::filesystem::path& folder, TextScreen& pane) {
  const std::string path = folder.generic_string(), windows_path = WindowsFormOf(folder);
  int taken = 0;
  for (int row = 1; row <= std::min(expected.Rows(), pane.Rows()); ++row) {
    if (RowBytes(expected, row).find(path) == std::string::npos ||
        RowBytes(pane, row).find(windows_path) == std::string::npos)
      continue;
    for (int column = 1; column <= TextScreen::kColumns; ++column) pane.SetCell(column, row, expected.At(column, row));
    ++taken;
  }
  return taken;
}

// Wine 8.0's console resets every colour to write light grey text (Esc [ m) and sends a
// background again only where it changes: on its screen light grey text on a colour, and what
// follows it in that colour, can stand on black. A cell that shows black where the journey has
// another background, in the same foreground, is taken as the journey's; the other doors check
// those cells. The count of cells taken so.
int TakeLostBackgroundsAsTheJourneys(const TextScreen& expected, TextScreen& pane) {
  int taken = 0;
  for (int row = 1; row <= std::min(expected.Rows(), pane.Rows()); ++row)
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell want = expected.At(column, row), shown = pane.At(column, row);
      const bool lost = want.ch == shown.ch && (want.attr & 0x0F) == (shown.attr & 0x0F) &&
                        (want.attr & 0xF0) != 0 && (shown.attr & 0xF0) == 0;
      if (!lost) continue;
      pane.SetCell(column, row, want);
      ++taken;
    }
  return taken;
}

// ---- One journey

// Ends the program at once (no copy of unsaved changes) and waits until it is gone, so that it
// writes nothing into the folder after this run.
void EndProgram(pid_t pid) {
  ::kill(pid, SIGKILL);
  const auto deadline = Clock::now() + 5s;
  while (Clock::now() < deadline) {
    const std::string stat = ProcText("/proc/" + std::to_string(pid) + "/stat");
    if (stat.empty() || stat.find(") Z") != std::string::npos) return;
    std::this_thread::sleep_for(5ms);
  }
}

int ReplayJourney(const std::string& program, const std::filesystem::path& dir, const DoorKind& door) {
  const Journey journey = ReadJourney(dir);
  const std::vector<Burst> bursts = KeyBursts(journey.steps, door);
  if (bursts.empty() && !journey.steps.empty()) {
    std::printf("SKIP: %s presses a key the door has no sequence for %s\n", journey.name.c_str(), door.shown_as);
    return kSkip;
  }
  const TextScreen expected = ReadJourneyScreen(journey.dir);
  JourneyFolder work(JourneyFolderOf(journey.name));
  const Fixture fixture = MakeFixture(journey.fixture);
  WriteFixture(fixture, work.path());

  const TmuxServer tmux;
  if (!tmux.Start(program, work.path(), door)) throw std::runtime_error("tmux did not start");
  const pid_t pid = static_cast<pid_t>(std::stol(tmux.Format("#{pane_pid}")));
  const ProgramWatch watch(pid, tmux.Format("#{pane_tty}"));
  PaneShot shot;
  std::string fault = WaitUntilStill(tmux, watch, door, shot);
  for (const Burst& burst : bursts) {
    if (!fault.empty()) break;
    if (burst.disk) WriteDiskChange(MakeDiskChange(journey.fixture), work.path());
    else if (tmux.Tmux(burst.words).status != 0) fault = "tmux could not send the keys";
    else fault = WaitUntilStill(tmux, watch, door, shot);
  }
  const std::vector<FixtureFile> written = FilesWritten(work.path(), fixture);
  EndProgram(pid);
  if (!fault.empty()) {
    std::printf("FAIL: %s %s: %s\n%s", journey.name.c_str(), door.shown_as, fault.c_str(), shot.cells.c_str());
    return 1;
  }
  TextScreen pane = PaneScreen(shot, expected);
  const int folder_rows = door.wine ? TakeFolderRowsAsTheJourneys(expected, work.path(), pane) : 0;
  const int lost_backgrounds = door.wine ? TakeLostBackgroundsAsTheJourneys(expected, pane) : 0;
  const std::string difference = JourneyDifference(journey, pane, written);
  if (!difference.empty()) {
    std::printf("FAIL: %s %s\n%s", journey.name.c_str(), door.shown_as, difference.c_str());
    return 1;
  }
  std::printf("PASS: %s %s", journey.name.c_str(), door.shown_as);
  if (folder_rows > 0) std::printf(" (%d rows showing the working folder as %s)", folder_rows, WindowsFormOf(work.path()).c_str());
  if (lost_backgrounds > 0) std::printf(" (%d cells whose background wine's console lost)", lost_backgrounds);
  std::printf("\n");
  return 0;
}

}  // namespace
}  // namespace scn::test

namespace {

// The reason the door cannot run here; empty when it can.
std::string Unrunnable(const scn::test::DoorKind& door, const std::filesystem::path& program) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) return "tmux is not installed";
  if (!door.wine) return "";
  if (std::system("command -v wine >/dev/null 2>&1") != 0) return "wine is not installed";
  if (!std::filesystem::exists(program)) return program.string() + " is not built (make windows builds it)";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const bool wine = argc == 4 && std::string_view(argv[1]) == "--wine";
  if (argc != 3 && !wine) {
    std::fprintf(stderr, "usage: journey_tmux [--wine] SCNEDIT JOURNEY_FOLDER\n");
    return 2;
  }
  const scn::test::DoorKind& door = wine ? scn::test::kWine : scn::test::kTerminal;
  const char* prefix = std::getenv("WINEPREFIX");
  if (wine && (prefix == nullptr || !std::filesystem::path(prefix).is_absolute())) {
    std::fprintf(stderr, "journey_tmux: --wine runs in the prefix of WINEPREFIX, an absolute path\n");
    return 2;
  }
  const std::filesystem::path program = std::filesystem::absolute(argv[argc - 2]);
  if (const std::string why = Unrunnable(door, program); !why.empty()) {
    std::printf("SKIP: %s\n", why.c_str());
    return scn::test::kSkip;
  }
  // The program's own defaults, whatever the shell that runs the tests has set.
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::unsetenv("ESCDELAY");
  ::unsetenv("TMUX");
  ::setenv("WINEDEBUG", "-all", 1);  // wine's own messages would land on the screen
  try {
    return scn::test::ReplayJourney(program.string(), argv[argc - 1], door);
  } catch (const std::exception& e) {
    std::printf("FAIL: %s\n", e.what());
    return 1;
  }
}
