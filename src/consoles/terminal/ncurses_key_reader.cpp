#define NCURSES_WIDECHAR 1
#include "consoles/terminal/ncurses_key_reader.h"

#include <curses.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "consoles/terminal/key_sequences.h"
#include "consoles/terminal/ncurses_key_wait.h"
#include "consoles/terminal/stop_request.h"
#include "consoles/terminal/ncurses_terminfo.h"

namespace scn {

namespace {

// Mouse reporting of every move, which curses does not switch on itself.
constexpr const char* kMouseAllMotionOn = "\x1b[?1003h";

// The first key number from `from` on that no key sequence is bound to.
int FreeKeyCode(int from) {
  for (int code = from;; ++code) {
    char* bound = keybound(code, 0);
    if (bound == nullptr) return code;
    std::free(bound);
  }
}

// Reads what is waiting without blocking; false when nothing is.
bool ReadWaiting(wint_t& input, int& kind) {
  nodelay(stdscr, TRUE);
  kind = wget_wch(stdscr, &input);
  nodelay(stdscr, FALSE);
  return kind != ERR;
}

bool IsSequenceFinal(wint_t c) { return c >= 0x40 && c <= 0x7E; }

// The keys terminfo names by their place on the keypad (its corners and centre): an entry that
// gives a keypad sequence one of these names agrees that it is the keypad's key.
bool IsKeypadPlace(int code) {
  return code == KEY_A1 || code == KEY_A3 || code == KEY_B2 || code == KEY_C1 || code == KEY_C3;
}

}  // namespace

void NcursesKeyReader::Start(bool use_mouse) {
  keypad(stdscr, TRUE);
  BindSequences();
  mouseinterval(0);
  // The releases too: the reader waits for one before it takes moves again.
  const mmask_t wanted = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED |
                         REPORT_MOUSE_POSITION;
  mouse_ = use_mouse && mousemask(wanted, nullptr) != 0;
}

void NcursesKeyReader::SwitchOnMouseMoves() const {
  if (mouse_) WriteToTerminal(kMouseAllMotionOn);
}

// Each sequence the program reads itself gets a key number of its own, so that no other
// sequence of the entry's key of that number changes with it.
void NcursesKeyReader::BindOwn(const char* sequence, KeyCode key) {
  const int code = FreeKeyCode(next_private_code_);
  next_private_code_ = code + 1;
  define_key(sequence, code);
  decoder_.Bind(code, key);
}

// A sequence that nearly every emulator sends for a key gives that key wherever the terminal's
// entry names no key of the program for it (none at all, or one the program does not read, as
// xterm's names for the keypad digits). Where the entry names a key the program reads, the entry's
// key comes first: vt100 sends F5 to F10 as what xterm's keypad sends for 4, 5, 6, +, 7, 8.
void NcursesKeyReader::BindUnlessEntryNamesIt(const KeySequence& usual, bool on_keypad) {
  const int code = key_defined(usual.sequence);
  if (code < 0) return;  // the start of a longer sequence of the entry
  const bool entry_key_counts =
      code > 0 && decoder_.Function(code) != key::None && !(on_keypad && IsKeypadPlace(code));
  if (!entry_key_counts) BindOwn(usual.sequence, usual.key);
}

void NcursesKeyReader::BindSequences() {
  for (const KeySequence& k : KeypadSequences()) BindUnlessEntryNamesIt(k, true);
  for (const KeySequence& u : UsualSequences()) BindUnlessEntryNamesIt(u, false);
  // Ctrl-arrows and their kind come as extended terminfo keys, which curses numbers at run time;
  // the sequences every emulator sends fill in where the entry (screen, linux, vt100) names none.
  for (const ModifiedKey& m : ModifiedKeys()) {
    const std::string own = Capability(m.capability);
    const int code = own.empty() ? 0 : key_defined(own.c_str());
    if (code > 0) decoder_.Bind(code, m.key);
    else if (code == 0 && !own.empty()) BindOwn(own.c_str(), m.key);
    BindUnlessEntryNamesIt({m.usual_sequence, m.key}, false);
  }
}

KeyCode NcursesKeyReader::AfterEscape() {
  // curses has already waited the escape delay for the rest of a sequence: what follows the Esc
  // now, if anything, came with it in one burst, as an Alt key does.
  wint_t next = 0;
  int kind = ERR;
  if (!ReadWaiting(next, kind)) return key::Esc;
  if (kind != OK) {
    // A mouse report or a resize right after the Esc came on its own: the Esc stands.
    if (next == KEY_MOUSE || next == KEY_RESIZE) {
      ungetch(static_cast<int>(next));
      return key::Esc;
    }
    return key::None;  // Esc + a function key, the way some terminals send Alt-F1: no PC key
  }
  if (next == '[' || next == 'O') {
    // An escape sequence that terminfo does not know: swallow it whole, so that its letters do
    // not arrive as keys. Nothing after the '[' or 'O': it was Alt-[ or Alt-O itself.
    wint_t c = 0;
    bool swallowed = false;
    while (ReadWaiting(c, kind)) {
      // A function key or a control character (another Esc) cannot be part of the sequence:
      // it is a key of its own, read again next time.
      if (kind == KEY_CODE_YES) {
        ungetch(static_cast<int>(c));
        break;
      }
      if (c < 0x20) {
        unget_wch(static_cast<wchar_t>(c));
        break;
      }
      swallowed = true;
      if (next == 'O' || IsSequenceFinal(c)) break;
    }
    if (swallowed) return key::None;
  }
  return KeyDecoder::AltCharacter(static_cast<char32_t>(next));
}

KeyCode NcursesKeyReader::ReadMouse() {
  MEVENT event{};
  if (getmouse(&event) != OK) return key::None;
  const std::optional<MouseEvent> mouse = MouseEventOf(event.bstate, event.x, event.y);
  return mouse ? mouse_reader_.Read(*mouse) : key::None;
}

NcursesKeyReader::Input NcursesKeyReader::ReadOnce() {
  wint_t input = 0;
  const int kind = wget_wch(stdscr, &input);
  if (kind == ERR) return {.failed = true};
  if (kind == KEY_CODE_YES) {
    if (input == KEY_RESIZE) return {.resized = true};
    return {input == KEY_MOUSE ? ReadMouse() : decoder_.Function(static_cast<int>(input))};
  }
  if (input == key::Esc) return {AfterEscape()};
  return {KeyDecoder::Character(static_cast<char32_t>(input))};
}

KeyCode NcursesKeyReader::Read(NcursesView& view, const TextScreen& screen) {
  int failures = 0;
  for (;;) {
    view.Show(screen);
    WaitForKeyOrStop();
    const Input input = ReadOnce();
    if (input.failed) {
      // A signal interrupts a read now and then; a terminal that keeps failing has gone away.
      if (errno != EINTR && ++failures > 100) std::raise(SIGHUP);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    failures = 0;
    if (input.resized) view.Invalidate();  // everything is drawn again at the new size
    if (input.key != key::None) return input.key;
  }
}

bool NcursesKeyReader::KeyWithin(NcursesView& view, std::chrono::microseconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (WaitForInputUntil(deadline)) {
    if (stop_request::Pending() != 0) return true;
    const Input input = ReadOnce();
    if (input.failed && errno == EINTR) continue;
    if (input.failed) return true;
    if (input.resized) view.Invalidate();
    if (input.key != key::None) return true;
  }
  return false;
}

std::optional<MouseEvent> MouseEventOf(unsigned long bstate, int column, int row) {
  // curses reports a move with a button held (a drag) as a plain position report.
  if (bstate & REPORT_MOUSE_POSITION) return MouseEvent{MouseEvent::kMove, column, row};
  if (bstate & BUTTON1_PRESSED) return MouseEvent{MouseEvent::kLeftPress, column, row};
  if (bstate & BUTTON3_PRESSED) return MouseEvent{MouseEvent::kRightPress, column, row};
  if (bstate & (BUTTON1_RELEASED | BUTTON3_RELEASED))
    return MouseEvent{MouseEvent::kRelease, column, row};
  return std::nullopt;
}

}  // namespace scn
