#define NCURSES_WIDECHAR 1
#include "consoles/terminal/ncurses_console.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <string>

#include "consoles/terminal/ncurses_key_reader.h"
#include "consoles/terminal/ncurses_key_wait.h"
#include "consoles/terminal/ncurses_restore.h"
#include "consoles/terminal/ncurses_terminfo.h"
#include "consoles/terminal/ncurses_view.h"

namespace scn {

namespace {

constexpr const char* kMouseOff = "\x1b[?1003l\x1b[?1006l\x1b[?1002l\x1b[?1000l";
constexpr int kDefaultEscDelayMs = 25;

// The glyphs go out as UTF-8. Under a locale of another code set (or none, as in a bare
// service environment) curses could not show them, so the character type falls back to UTF-8.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const std::string codeset = nl_langinfo(CODESET);
  if (codeset != "UTF-8" && codeset != "utf8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

struct NcursesConsole::Impl {
  SCREEN* terminal = nullptr;
  NcursesView view;
  NcursesKeyReader keys;

  void Start(bool use_mouse);
  // Every mode the program sets, undone: for the ways out that curses does not cover.
  std::string RestoreSequence() const;
};

void NcursesConsole::Impl::Start(bool use_mouse) {
  UseUtf8Locale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw ConsoleUnavailable("scnedit runs in a terminal; its input and output must be one");
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') throw ConsoleUnavailable("TERM is not set");
  TerminalGuard::SaveModes();
  terminal = newterm(type, stdout, stdin);
  if (terminal == nullptr)
    throw ConsoleUnavailable(std::string("the terminal type \"") + type + "\" is not known here");
  set_term(terminal);
  if (Capability("cup").empty()) {
    endwin();
    delscreen(terminal);
    throw ConsoleUnavailable(std::string("the terminal type \"") + type + "\" cannot place the cursor");
  }
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kDefaultEscDelayMs);
  raw();  // Ctrl-C, Ctrl-Z and Ctrl-\ are keys, not signals
  noecho();
  nonl();
  curs_set(0);
  view.Start();
  keys.Start(use_mouse);
  TerminalGuard::Arm(RestoreSequence());
  refresh();  // takes the alternate screen and switches the modes on
  keys.SwitchOnMouseMoves();
}

std::string NcursesConsole::Impl::RestoreSequence() const {
  std::string s = Capability("rmkx");
  if (keys.HasMouse()) s += kMouseOff;
  s += Capability("sgr0");
  s += view.CursorReset();
  s += Capability("rmcup");
  s += Capability("cnorm");  // after leaving the alternate screen, which may bring back old modes
  return s;
}

NcursesConsole::NcursesConsole(bool use_mouse) : impl_(std::make_unique<Impl>()) {
  impl_->Start(use_mouse);
}

NcursesConsole::~NcursesConsole() {
  std::string goodbye;
  if (impl_->keys.HasMouse()) goodbye += kMouseOff;
  goodbye += impl_->view.CursorReset();
  WriteToTerminal(goodbye);
  curs_set(1);
  endwin();
  WriteToTerminal(Capability("cnorm"));  // leaving the alternate screen may hide it again
  TerminalGuard::Disarm();
  delscreen(impl_->terminal);
}

void NcursesConsole::Present(const TextScreen& screen) { impl_->view.Show(screen); }

KeyCode NcursesConsole::GetKey(const TextScreen& screen) {
  return impl_->keys.Read(impl_->view, screen);
}

bool NcursesConsole::Pause(const TextScreen& screen, std::chrono::microseconds time) {
  impl_->view.Show(screen);
  return impl_->keys.KeyWithin(impl_->view, time);
}

void NcursesConsole::Wait(const TextScreen& screen, std::chrono::microseconds time) {
  impl_->view.Show(screen);
  WaitForStopUntil(std::chrono::steady_clock::now() + time);
}

void NcursesConsole::Beep() { beep(); }

}  // namespace scn
