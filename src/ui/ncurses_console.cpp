#define NCURSES_WIDECHAR 1
#include "ui/ncurses_console.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ui/cp437.h"
#include "ui/key_decoder.h"
#include "ui/ncurses_palette.h"
#include "ui/ncurses_restore.h"

namespace scn {

namespace {

// Mouse reporting of every move, which curses does not switch on itself.
constexpr const char* kMouseAllMotionOn = "\x1b[?1003h";
constexpr const char* kMouseOff = "\x1b[?1003l\x1b[?1006l\x1b[?1002l\x1b[?1000l";
// Cursor styles of the terminal's "Ss" capability: blinking block and blinking underline.
constexpr int kBlockStyle = 1;
constexpr int kUnderlineStyle = 3;
constexpr int kDefaultEscDelayMs = 25;

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// Written straight to the terminal, after curses has flushed its own output.
void WriteToTerminal(const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

ColourDepth DetectColours() {
  if (!has_colors() || start_color() == ERR) return ColourDepth::kNone;
  if (COLORS >= 16 && COLOR_PAIRS >= PairCount(ColourDepth::kSixteen)) return ColourDepth::kSixteen;
  if (COLORS >= 8 && COLOR_PAIRS >= PairCount(ColourDepth::kEight)) return ColourDepth::kEight;
  return ColourDepth::kNone;
}

void InitPairs(ColourDepth depth) {
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      if (depth == ColourDepth::kSixteen)
        init_pair(static_cast<short>(SixteenColourPair(foreground, background)),
                  static_cast<short>(foreground), static_cast<short>(background));
      else if (depth == ColourDepth::kEight && foreground < 8 &&
               EightColourPair(foreground, background) != 0)
        init_pair(static_cast<short>(EightColourPair(foreground, background)),
                  static_cast<short>(foreground), static_cast<short>(background));
    }
  }
}

// Ctrl-arrows and their kind come as extended terminfo keys; curses numbers them at run time.
struct ModifiedKey {
  const char* capability;
  int scan_code;
};
constexpr ModifiedKey kModifiedKeys[] = {
    {"kLFT5", 115}, {"kRIT5", 116}, {"kEND5", 117}, {"kNXT5", 118}, {"kHOM5", 119}, {"kPRV5", 132},
};

// The first key number from `from` on that no key sequence is bound to.
int FreeKeyCode(int from) {
  for (int code = from;; ++code) {
    char* bound = keybound(code, 0);
    if (bound == nullptr) return code;
    std::free(bound);
  }
}

// Sequences that terminals send although their terminfo entry names another (the cursor keys
// outside keypad mode, the rxvt and Linux console function keys): bound when still unbound, so
// such a key never arrives as Esc plus letters.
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
    {"\x1b[15~", KEY_F(5)}, {"\x1b[[A", KEY_F(1)}, {"\x1b[[B", KEY_F(2)},  {"\x1b[[C", KEY_F(3)},
    {"\x1b[[D", KEY_F(4)},  {"\x1b[[E", KEY_F(5)}, {"\x1b[Z", KEY_BTAB},
};

}  // namespace

struct NcursesConsole::Impl {
  SCREEN* terminal = nullptr;
  ColourDepth colours = ColourDepth::kNone;
  bool mouse = false;
  std::string cursor_style;  // the "Ss" capability, when the terminal has one
  std::string cursor_reset;  // "Se"
  KeyDecoder decoder;
  MouseReader mouse_reader;

  // What the terminal shows now, so that only changed cells are sent.
  std::vector<Cell> shown;
  int shown_rows = 0;
  bool shown_valid = false;
  int shown_lines = -1, shown_cols = -1;
  CursorShape shown_shape = CursorShape::Hidden;
  int shown_cursor_column = 0, shown_cursor_row = 0;
  bool shape_sent = false;

  void Start();
  void BindModifiedKeys();
  std::string RestoreSequence() const;
  void Draw(int column, int row, const Cell& cell);
  bool DrawChangedCells(const TextScreen& screen, int visible_rows, int visible_columns);
  void DrawSizeNotice(int rows_needed);
  bool PlaceCursor(const TextScreen& screen, int visible_rows, int visible_columns);
  void Show(const TextScreen& screen);
  KeyCode ReadKey(const TextScreen& screen);
  KeyCode AfterEscape();
  KeyCode ReadMouse();
};

namespace {
// The glyphs go out as UTF-8. Under a locale of another code set (or none, as in a bare
// service environment) curses could not show them, so the character type falls back to UTF-8.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const std::string codeset = nl_langinfo(CODESET);
  if (codeset != "UTF-8" && codeset != "utf8") std::setlocale(LC_CTYPE, "C.UTF-8");
}
}  // namespace

void NcursesConsole::Impl::Start() {
  UseUtf8Locale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalError("scnedit runs in a terminal; its input and output must be one");
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') throw TerminalError("TERM is not set");
  TerminalGuard::SaveModes();
  terminal = newterm(type, stdout, stdin);
  if (terminal == nullptr)
    throw TerminalError(std::string("the terminal type \"") + type + "\" is not known here");
  set_term(terminal);
  if (Capability("cup").empty()) {
    endwin();
    delscreen(terminal);
    throw TerminalError(std::string("the terminal type \"") + type + "\" cannot place the cursor");
  }
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kDefaultEscDelayMs);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  leaveok(stdscr, TRUE);
  colours = DetectColours();
  InitPairs(colours);
  mouseinterval(0);
  mouse = mousemask(BUTTON1_PRESSED | BUTTON3_PRESSED | REPORT_MOUSE_POSITION, nullptr) != 0;
  cursor_style = Capability("Ss");
  cursor_reset = Capability("Se");
  BindModifiedKeys();
  TerminalGuard::Arm(RestoreSequence());
  refresh();  // takes the alternate screen and switches the modes on
  if (mouse) WriteToTerminal(kMouseAllMotionOn);
}

void NcursesConsole::Impl::BindModifiedKeys() {
  for (const OtherSequence& o : kOtherSequences)
    if (key_defined(o.sequence) == 0) define_key(o.sequence, o.key);
  int private_code = KEY_MAX + 1;
  for (const ModifiedKey& m : kModifiedKeys) {
    const std::string sequence = Capability(m.capability);
    if (sequence.empty()) continue;
    int code = key_defined(sequence.c_str());
    if (code <= 0) {
      code = FreeKeyCode(private_code);
      private_code = code + 1;
      define_key(sequence.c_str(), code);
    }
    decoder.Bind(code, ExtendedKeyCode(m.scan_code));
  }
}

std::string NcursesConsole::Impl::RestoreSequence() const {
  std::string s = Capability("rmkx");
  if (mouse) s += kMouseOff;
  s += Capability("sgr0");
  s += cursor_reset;
  s += Capability("rmcup");
  s += Capability("cnorm");  // after leaving the alternate screen, which may bring back old modes
  return s;
}

void NcursesConsole::Impl::Draw(int column, int row, const Cell& cell) {
  const TerminalStyle style = StyleOf(cell.attr, colours);
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
  cchar_t c;
  setcchar(&c, glyph, attributes, static_cast<short>(style.pair), nullptr);
  mvadd_wch(row - 1, column - 1, &c);
}

bool NcursesConsole::Impl::DrawChangedCells(const TextScreen& screen, int visible_rows,
                                            int visible_columns) {
  bool changed = false;
  for (int row = 1; row <= visible_rows; ++row) {
    for (int column = 1; column <= visible_columns; ++column) {
      const Cell& cell = screen.At(column, row);
      Cell& was = shown[static_cast<std::size_t>((row - 1) * TextScreen::kColumns + column - 1)];
      if (shown_valid && was == cell) continue;
      Draw(column, row, cell);
      was = cell;
      changed = true;
    }
  }
  return changed;
}

// A terminal smaller than the screen shows what fits, and on its last line the size needed.
void NcursesConsole::Impl::DrawSizeNotice(int rows_needed) {
  const std::string notice = " Terminal too small: this screen needs " +
                             std::to_string(TextScreen::kColumns) + " x " +
                             std::to_string(rows_needed) + " ";
  move(LINES - 1, 0);
  clrtoeol();
  attron(A_REVERSE);
  mvaddnstr(LINES - 1, 0, notice.c_str(), COLS);
  attroff(A_REVERSE);
}

bool NcursesConsole::Impl::PlaceCursor(const TextScreen& screen, int visible_rows,
                                       int visible_columns) {
  CursorShape shape = screen.GetCursorShape();
  const int column = screen.CursorColumn(), row = screen.CursorRow();
  if (row > visible_rows || column > visible_columns) shape = CursorShape::Hidden;
  if (shape_sent && shape == shown_shape &&
      (shape == CursorShape::Hidden || (column == shown_cursor_column && row == shown_cursor_row)))
    return false;
  curs_set(shape == CursorShape::Hidden ? 0 : 1);
  leaveok(stdscr, shape == CursorShape::Hidden ? TRUE : FALSE);
  if (shape != CursorShape::Hidden) move(row - 1, column - 1);
  shown_cursor_column = column;
  shown_cursor_row = row;
  return true;
}

void NcursesConsole::Impl::Show(const TextScreen& screen) {
  const int rows = screen.Rows();
  if (LINES != shown_lines || COLS != shown_cols || rows != shown_rows) {
    erase();  // a new size: blank what lies outside the screen, then draw it all
    shown.assign(static_cast<std::size_t>(TextScreen::kColumns * TextScreen::kMaxRows), Cell{});
    shown_valid = false;
    shown_lines = LINES;
    shown_cols = COLS;
    shown_rows = rows;
  }
  const bool too_small = LINES < rows || COLS < TextScreen::kColumns;
  const int visible_rows = too_small ? std::max(0, std::min(rows, LINES - 1)) : rows;
  const int visible_columns = std::min(COLS, TextScreen::kColumns);
  bool changed = DrawChangedCells(screen, visible_rows, visible_columns);
  if (too_small && !shown_valid && LINES > 0) DrawSizeNotice(rows);
  shown_valid = true;
  const CursorShape old_shape = shown_shape;
  changed = PlaceCursor(screen, visible_rows, visible_columns) || changed;
  if (!changed) return;  // nothing to send: not a byte goes out
  wnoutrefresh(stdscr);
  doupdate();
  const CursorShape shape = screen.GetCursorShape();
  if (!cursor_style.empty() && shape != CursorShape::Hidden && (!shape_sent || shape != old_shape))
    WriteToTerminal(tiparm(cursor_style.c_str(),
                           shape == CursorShape::Block ? kBlockStyle : kUnderlineStyle));
  shown_shape = shape;
  shape_sent = true;
}

namespace {
// Reads what is waiting without blocking; false when nothing is.
bool ReadWaiting(wint_t& input, int& kind) {
  nodelay(stdscr, TRUE);
  kind = wget_wch(stdscr, &input);
  nodelay(stdscr, FALSE);
  return kind != ERR;
}

bool IsSequenceFinal(wint_t c) { return c >= 0x40 && c <= 0x7E; }
}  // namespace

KeyCode NcursesConsole::Impl::AfterEscape() {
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

KeyCode NcursesConsole::Impl::ReadMouse() {
  MEVENT event{};
  if (getmouse(&event) != OK) return key::None;
  if (event.bstate & BUTTON1_PRESSED)
    return mouse_reader.Read({MouseEvent::kLeftPress, event.x, event.y});
  if (event.bstate & BUTTON3_PRESSED)
    return mouse_reader.Read({MouseEvent::kRightPress, event.x, event.y});
  if (event.bstate & REPORT_MOUSE_POSITION)
    return mouse_reader.Read({MouseEvent::kMove, event.x, event.y});
  return key::None;
}

KeyCode NcursesConsole::Impl::ReadKey(const TextScreen& screen) {
  int failures = 0;
  for (;;) {
    Show(screen);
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
        shown_lines = -1;  // everything is drawn again at the new size
        clearok(curscr, TRUE);
        continue;
      }
      code = input == KEY_MOUSE ? ReadMouse() : decoder.Function(static_cast<int>(input));
    } else if (input == key::Esc) {
      code = AfterEscape();
    } else {
      code = KeyDecoder::Character(static_cast<char32_t>(input));
    }
    if (code != key::None) return code;
  }
}

NcursesConsole::NcursesConsole() : impl_(std::make_unique<Impl>()) { impl_->Start(); }

NcursesConsole::~NcursesConsole() {
  std::string goodbye;
  if (impl_->mouse) goodbye += kMouseOff;
  goodbye += impl_->cursor_reset;
  WriteToTerminal(goodbye);
  curs_set(1);
  endwin();
  WriteToTerminal(Capability("cnorm"));  // leaving the alternate screen may hide it again
  TerminalGuard::Disarm();
  delscreen(impl_->terminal);
}

void NcursesConsole::Present(const TextScreen& screen) { impl_->Show(screen); }

KeyCode NcursesConsole::GetKey(const TextScreen& screen) { return impl_->ReadKey(screen); }

void NcursesConsole::Pause(const TextScreen& screen, int milliseconds) {
  impl_->Show(screen);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void NcursesConsole::Beep() { beep(); }

}  // namespace scn
