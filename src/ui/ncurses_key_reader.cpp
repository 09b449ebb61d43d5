#define NCURSES_WIDECHAR 1
#include "ui/ncurses_key_reader.h"

#include <curses.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "ui/ncurses_key_wait.h"
#include "ui/ncurses_terminfo.h"

namespace scn {

namespace {

// Ctrl-arrows and their kind come as extended terminfo keys; curses numbers them at run time.
// An entry without them (screen, linux, vt100) gets the sequences every emulator sends.
struct ModifiedKey {
  const char* capability;
  const char* usual_sequence;
  int scan_code;
};
constexpr ModifiedKey kModifiedKeys[] = {
    {"kLFT5", "\x1b[1;5D", 115}, {"kRIT5", "\x1b[1;5C", 116}, {"kEND5", "\x1b[1;5F", 117},
    {"kNXT5", "\x1b[6;5~", 118}, {"kHOM5", "\x1b[1;5H", 119}, {"kPRV5", "\x1b[5;5~", 132},
};

// Sequences that terminals send although their terminfo entry names another (the cursor keys
// outside keypad mode, the rxvt and Linux console function keys, F6-F12 of every emulator under
// a TERM such as vt100 whose entry gives the keypad's sequences): bound when still unbound, so
// such a key never arrives as Esc plus letters or is swallowed.
struct OtherSequence {
  const char* sequence;
  int key;
};
constexpr OtherSequence kOtherSequences[] = {
    {"\x1b[A", KEY_UP},    {"\x1b[B", KEY_DOWN},  {"\x1b[C", KEY_RIGHT},  {"\x1b[D", KEY_LEFT},
    {"\x1bOA", KEY_UP},    {"\x1bOB", KEY_DOWN},  {"\x1bOC", KEY_RIGHT},  {"\x1bOD", KEY_LEFT},
    {"\x1b[H", KEY_HOME},  {"\x1b[F", KEY_END},   {"\x1bOH", KEY_HOME},   {"\x1bOF", KEY_END},
    {"\x1b[1~", KEY_HOME}, {"\x1b[4~", KEY_END},  {"\x1b[7~", KEY_HOME},  {"\x1b[8~", KEY_END},
    {"\x1b[2~", KEY_IC},   {"\x1b[3~", KEY_DC},   {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE},
    {"\x1bOP", KEY_F(1)},  {"\x1bOQ", KEY_F(2)},  {"\x1bOR", KEY_F(3)},   {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)}, {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)},
    {"\x1b[15~", KEY_F(5)}, {"\x1b[17~", KEY_F(6)}, {"\x1b[18~", KEY_F(7)}, {"\x1b[19~", KEY_F(8)},
    {"\x1b[20~", KEY_F(9)}, {"\x1b[21~", KEY_F(10)}, {"\x1b[23~", KEY_F(11)}, {"\x1b[24~", KEY_F(12)},
    {"\x1b[[A", KEY_F(1)}, {"\x1b[[B", KEY_F(2)},  {"\x1b[[C", KEY_F(3)},
    {"\x1b[[D", KEY_F(4)},  {"\x1b[[E", KEY_F(5)}, {"\x1b[Z", KEY_BTAB},
};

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

}  // namespace

void NcursesKeyReader::Start(bool use_mouse) {
  keypad(stdscr, TRUE);
  BindSequences();
  mouseinterval(0);
  mouse_ = use_mouse && mousemask(BUTTON1_PRESSED | BUTTON3_PRESSED | REPORT_MOUSE_POSITION, nullptr) != 0;
}

void NcursesKeyReader::SwitchOnMouseMoves() const {
  if (mouse_) WriteToTerminal(kMouseAllMotionOn);
}

void NcursesKeyReader::BindSequences() {
  for (const OtherSequence& o : kOtherSequences)
    if (key_defined(o.sequence) == 0) define_key(o.sequence, o.key);
  int private_code = KEY_MAX + 1;
  for (const ModifiedKey& m : kModifiedKeys) {
    const std::string own = Capability(m.capability);
    const std::string sequence = own.empty() ? std::string(m.usual_sequence) : own;
    int code = key_defined(sequence.c_str());
    if (code > 0 && own.empty()) continue;  // here the usual sequence is another key's
    if (code <= 0) {
      code = FreeKeyCode(private_code);
      private_code = code + 1;
      define_key(sequence.c_str(), code);
    }
    decoder_.Bind(code, ExtendedKeyCode(m.scan_code));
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
  if (event.bstate & BUTTON1_PRESSED)
    return mouse_reader_.Read({MouseEvent::kLeftPress, event.x, event.y});
  if (event.bstate & BUTTON3_PRESSED)
    return mouse_reader_.Read({MouseEvent::kRightPress, event.x, event.y});
  if (event.bstate & REPORT_MOUSE_POSITION)
    return mouse_reader_.Read({MouseEvent::kMove, event.x, event.y});
  return key::None;
}

KeyCode NcursesKeyReader::Read(NcursesView& view, const TextScreen& screen) {
  int failures = 0;
  for (;;) {
    view.Show(screen);
    WaitForKeyOrStop();
    wint_t input = 0;
    const int kind = wget_wch(stdscr, &input);
    KeyCode code = key::None;
    if (kind == ERR) {
      // A signal interrupts a read now and then; a terminal that keeps failing has gone away.
      if (errno != EINTR && ++failures > 100) std::raise(SIGHUP);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    failures = 0;
    if (kind == KEY_CODE_YES) {
      if (input == KEY_RESIZE) {
        view.Invalidate();  // everything is drawn again at the new size
        continue;
      }
      code = input == KEY_MOUSE ? ReadMouse() : decoder_.Function(static_cast<int>(input));
    } else if (input == key::Esc) {
      code = AfterEscape();
    } else {
      code = KeyDecoder::Character(static_cast<char32_t>(input));
    }
    if (code != key::None) return code;
  }
}

}  // namespace scn
