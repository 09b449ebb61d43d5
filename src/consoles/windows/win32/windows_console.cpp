/*
 * Shows the screen in a console buffer of its own and reads keys and mouse from the console's
 * input, so that the user's buffer keeps its contents and is made active again at the end. GetKey,
 * Pause and Wait first show the screen, writing only what ConsoleFrame finds changed. GetKey and
 * Pause then wait for the stop event and the input together, Wait for the stop event alone. A
 * resize record refits the buffer and redraws within the wait. Start saves the user's modes in a
 * global, where the terminate and crash handlers can reach them.
 */
#include "consoles/windows/win32/windows_console.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <vector>

#include "consoles/shown_area.h"
#include "consoles/stop_requested.h"
#include "consoles/windows/console_cells.h"
#include "consoles/windows/console_keys.h"
#include "consoles/windows/win32/console_stop.h"

namespace scn {

namespace {

// KeyOf and ReadOnce pass the system's flag words on unmapped, so a value that differs has to stop
// the build.
static_assert(console_flags::kRightAlt == RIGHT_ALT_PRESSED && console_flags::kLeftAlt == LEFT_ALT_PRESSED &&
              console_flags::kRightCtrl == RIGHT_CTRL_PRESSED && console_flags::kLeftCtrl == LEFT_CTRL_PRESSED &&
              console_flags::kShift == SHIFT_PRESSED);
static_assert(console_flags::kLeftButton == FROM_LEFT_1ST_BUTTON_PRESSED &&
              console_flags::kRightButton == RIGHTMOST_BUTTON_PRESSED);
static_assert(console_flags::kMoved == MOUSE_MOVED && console_flags::kWheeled == MOUSE_WHEELED &&
              console_flags::kHorizontalWheeled == MOUSE_HWHEELED);

using Clock = std::chrono::steady_clock;

constexpr WORD kPlainAttributes = 0x07;
constexpr WORD kNoticeAttributes = 0x70;  // black on light grey, as a terminal's reverse
constexpr DWORD kUnderlineCursor = 25, kBlockCursor = 100;  // percent of the cell

// Rounds up, so that a remainder under a millisecond still sleeps instead of spinning: 1500
// microseconds become 2 ms. A deadline already past gives 0, and the upper bound keeps a very long
// wait from equalling INFINITE, which would never time out.
DWORD Milliseconds(Clock::duration left) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return static_cast<DWORD>(std::clamp<long long>(ms, 0, INFINITE - 1));
}

// What one wait saw: input to read, the stop request's event, or the time out.
enum class Woken { kInput, kStop, kTime };

// The user's console as the program found it, given back on every way out: the normal one, and
// std::terminate or a crash, which end the program without the destructor.
struct UsersConsole {
  HANDLE input = INVALID_HANDLE_VALUE, buffer = INVALID_HANDLE_VALUE;
  DWORD input_mode = 0;
  CONSOLE_CURSOR_INFO cursor{};
};
UsersConsole g_users;
std::terminate_handler g_next_terminate = nullptr;

// Uses the global alone, since the handlers below have no console object to ask. Start fills the
// global before it installs them.
void GiveBack() {
  SetConsoleMode(g_users.input, g_users.input_mode);
  SetConsoleActiveScreenBuffer(g_users.buffer);
  SetConsoleCursorInfo(g_users.buffer, &g_users.cursor);
}

// The console goes back before the earlier handler runs, so that the user's buffer is already the
// active one if that handler prints. The abort covers a missing handler, or one that returns.
[[noreturn]] void GiveBackAndTerminate() {
  GiveBack();
  if (g_next_terminate != nullptr) g_next_terminate();
  std::abort();
}

LONG WINAPI GiveBackAfterCrash(EXCEPTION_POINTERS*) {
  GiveBack();
  // Lets the system go on with its usual handling of the crash.
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

struct WindowsConsole::Impl {
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE buffer = INVALID_HANDLE_VALUE;

  int lines = 0, columns = 0;  // the window's size, which the program's buffer takes
  int shown_rows = 0;          // the screen's rows when last shown; 0: the buffer needs clearing
  ConsoleFrame frame;
  CursorShape shown_shape = CursorShape::Hidden;
  int shown_cursor_column = 0, shown_cursor_row = 0;
  bool cursor_known = false;

  ConsoleMouse mouse;
  MouseReader mouse_reader;
  KeyCode repeated = key::None;  // a held key the console reported once for several presses
  int repeats_left = 0;

  void Start(bool use_mouse);
  void Stop();
  void FitBufferToWindow();
  void Show(const TextScreen& screen);
  void Clear();
  void WriteRun(const ConsoleRun& run);
  void ShowNotice(int rows_needed);
  void PlaceCursor(const TextScreen& screen, const ShownArea& area);
  Woken WaitForInput(DWORD milliseconds) const;
  KeyCode ReadOnce(const TextScreen& screen);
  KeyCode KeyOf(const KEY_EVENT_RECORD& record);
};

// Both failures throw before the user's console is changed, and the destructor does not run for a
// constructor that threw, so Stop is not needed then. The saved state and both handlers are in
// place before the new buffer becomes active; a crash from there on finds what to restore.
void WindowsConsole::Impl::Start(bool use_mouse) {
  input = GetStdHandle(STD_INPUT_HANDLE);
  UsersConsole users{input, GetStdHandle(STD_OUTPUT_HANDLE)};
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleMode(input, &users.input_mode) || !GetConsoleScreenBufferInfo(users.buffer, &info))
    throw ConsoleUnavailable("scnedit runs in a console; its input and output must be one");
  GetConsoleCursorInfo(users.buffer, &users.cursor);
  buffer = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (buffer == INVALID_HANDLE_VALUE) throw ConsoleUnavailable("the console gave no screen buffer");
  console_stop::Arm();
  g_users = users;
  g_next_terminate = std::set_terminate(GiveBackAndTerminate);
  SetUnhandledExceptionFilter(GiveBackAfterCrash);
  SetConsoleActiveScreenBuffer(buffer);
  FitBufferToWindow();
  // Ctrl-C and Ctrl-Break come as stop requests; the window's size and the mouse as records.
  // Quick edit keeps the mouse for the console's selection: off while the program takes it.
  DWORD mode = ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS;
  // Without the mouse, the user's own quick edit and insert settings carry over.
  // ENABLE_EXTENDED_FLAGS makes the console heed these two bits, whether set or clear.
  mode |= use_mouse ? ENABLE_MOUSE_INPUT : users.input_mode & (ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE);
  SetConsoleMode(input, mode);
}

// The user's buffer is active again before the program's own is closed.
void WindowsConsole::Impl::Stop() {
  GiveBack();
  std::set_terminate(g_next_terminate);
  SetUnhandledExceptionFilter(nullptr);
  CloseHandle(buffer);
}

// The program's buffer as large as the window, so that it has no scrollback to show.
void WindowsConsole::Impl::FitBufferToWindow() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(buffer, &info)) return;
  // The window's edges are inclusive: columns 0 to 79 are 80 wide.
  const SHORT width = static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1);
  const SHORT height = static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1);
  // A buffer already the window's size is left alone: a new size is itself reported as a resize.
  if (info.dwSize.X != width || info.dwSize.Y != height) {
    // The window moves to the top-left corner first, because a buffer cannot be cut to a size that
    // leaves part of the window outside it.
    const SMALL_RECT window{0, 0, static_cast<SHORT>(width - 1), static_cast<SHORT>(height - 1)};
    SetConsoleWindowInfo(buffer, TRUE, &window);
    SetConsoleScreenBufferSize(buffer, COORD{width, height});
  }
  // Reads back the size the console really took, which may differ from the one asked for.
  if (GetConsoleScreenBufferInfo(buffer, &info)) {
    columns = info.dwSize.X;
    lines = info.dwSize.Y;
  }
  shown_rows = 0;
}

// Characters and attributes are filled separately, so both calls are needed for a blank cell. The
// frame's copy no longer matches afterwards, hence the Invalidate.
void WindowsConsole::Impl::Clear() {
  const DWORD cells = static_cast<DWORD>(lines) * static_cast<DWORD>(columns);
  DWORD written = 0;
  FillConsoleOutputCharacterW(buffer, L' ', cells, COORD{0, 0}, &written);
  FillConsoleOutputAttribute(buffer, kPlainAttributes, cells, COORD{0, 0}, &written);
  frame.Invalidate();
}

void WindowsConsole::Impl::WriteRun(const ConsoleRun& run) {
  std::vector<CHAR_INFO> cells(run.cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].Char.UnicodeChar = static_cast<WCHAR>(run.cells[i].glyph);
    cells[i].Attributes = run.cells[i].attributes;
  }
  // The corners are inclusive: a run from column 3 to 7 names an area five cells wide and one
  // high, matching the five cells handed over.
  SMALL_RECT area{static_cast<SHORT>(run.first), static_cast<SHORT>(run.row), static_cast<SHORT>(run.last),
                  static_cast<SHORT>(run.row)};
  WriteConsoleOutputW(buffer, cells.data(), COORD{static_cast<SHORT>(cells.size()), 1}, COORD{0, 0}, &area);
}

// Cut to the window's width, since a run must stay within one row. With no columns nothing is
// left, and an empty run would end at column -1, so it is not written.
void WindowsConsole::Impl::ShowNotice(int rows_needed) {
  const std::string notice = TooSmallNotice(rows_needed).substr(0, static_cast<std::size_t>(columns));
  ConsoleRun run{lines - 1, 0, static_cast<int>(notice.size()) - 1, {}};
  for (const char c : notice) run.cells.push_back({static_cast<char16_t>(c), kNoticeAttributes});
  if (!run.cells.empty()) WriteRun(run);
}

void WindowsConsole::Impl::PlaceCursor(const TextScreen& screen, const ShownArea& area) {
  const int column = screen.CursorColumn(), row = screen.CursorRow();
  const CursorShape shape =
      row > area.rows || column > area.columns ? CursorShape::Hidden : screen.GetCursorShape();
  if (!cursor_known || shape != shown_shape) {
    const CONSOLE_CURSOR_INFO cursor{shape == CursorShape::Block ? kBlockCursor : kUnderlineCursor,
                                     shape != CursorShape::Hidden};
    SetConsoleCursorInfo(buffer, &cursor);
  }
  const bool moved = column != shown_cursor_column || row != shown_cursor_row;
  // A cursor that comes out of hiding is positioned even if it seems not to have moved. While
  // hidden, its place is recorded below but not sent: hidden at column 5 and moved to 9, it is
  // recorded at 9 while the console still has it at 5.
  if (shape != CursorShape::Hidden && (moved || !cursor_known || shown_shape == CursorShape::Hidden))
    SetConsoleCursorPosition(buffer, COORD{static_cast<SHORT>(column - 1), static_cast<SHORT>(row - 1)});
  shown_shape = shape;
  shown_cursor_column = column;
  shown_cursor_row = row;
  cursor_known = true;
}

// FitBufferToWindow sets shown_rows to 0, so a resize clears just as a change in the screen's row
// count does. Clearing comes before Changes, which then gives every visible cell; the notice is
// written only after a clear and stays until the next.
void WindowsConsole::Impl::Show(const TextScreen& screen) {
  const bool cleared = shown_rows != screen.Rows();
  if (cleared) Clear();  // a new size: blank what lies outside the screen, then draw it all
  shown_rows = screen.Rows();
  const ShownArea area = ShownAreaOf(screen.Rows(), lines, columns);
  for (const ConsoleRun& run : frame.Changes(screen, area.rows, area.columns)) WriteRun(run);
  if (area.too_small && cleared && lines > 0) ShowNotice(screen.Rows());
  PlaceCursor(screen, area);
}

Woken WindowsConsole::Impl::WaitForInput(DWORD milliseconds) const {
  const HANDLE wake = console_stop::WakeEvent();
  // The stop event stands first because the wait reports the lowest signalled index: a stop
  // request wins over waiting input. The event is manual-reset, so it stays signalled for later
  // waits.
  const HANDLE handles[2] = {wake, input};
  switch (WaitForMultipleObjects(2, handles, FALSE, milliseconds)) {
    case WAIT_OBJECT_0: return Woken::kStop;
    case WAIT_OBJECT_0 + 1: return Woken::kInput;
    default: return Woken::kTime;
  }
}

KeyCode WindowsConsole::Impl::KeyOf(const KEY_EVENT_RECORD& record) {
  const KeyCode code = KeyOfConsoleEvent({record.bKeyDown != FALSE, record.wVirtualKeyCode,
                                          static_cast<char16_t>(record.uChar.UnicodeChar), record.dwControlKeyState});
  // A record with a count of 3 returns the key once and leaves 2 repeats, which GetKey and Pause
  // use up before they read more input.
  if (code != key::None && record.wRepeatCount > 1) {
    repeated = code;
    repeats_left = record.wRepeatCount - 1;
  }
  return code;
}

// One record of the console's input: its key, or key::None when it gives none.
KeyCode WindowsConsole::Impl::ReadOnce(const TextScreen& screen) {
  INPUT_RECORD record;
  DWORD read = 0;
  if (!ReadConsoleInputW(input, &record, 1, &read) || read == 0) return key::None;
  switch (record.EventType) {
    case KEY_EVENT: return KeyOf(record.Event.KeyEvent);
    case MOUSE_EVENT: {
      const MOUSE_EVENT_RECORD& m = record.Event.MouseEvent;
      const std::optional<MouseEvent> event =
          mouse.Read({m.dwMousePosition.X, m.dwMousePosition.Y, m.dwButtonState, m.dwEventFlags});
      return event ? mouse_reader.Read(*event) : key::None;
    }
    case WINDOW_BUFFER_SIZE_EVENT:
      // The resize is dealt with here and gives no key, so the caller's loop goes on waiting.
      FitBufferToWindow();
      Show(screen);
      return key::None;
    default: return key::None;
  }
}

WindowsConsole::WindowsConsole(bool use_mouse) : impl_(std::make_unique<Impl>()) { impl_->Start(use_mouse); }

WindowsConsole::~WindowsConsole() { impl_->Stop(); }

void WindowsConsole::Present(const TextScreen& screen) { impl_->Show(screen); }

// Returns only with a real key. Records that give none, such as releases and resizes, lead back to
// the wait, and a stop event leads back to ThrowIfPending at the top of the loop.
KeyCode WindowsConsole::GetKey(const TextScreen& screen) {
  impl_->Show(screen);
  if (impl_->repeats_left > 0) {
    --impl_->repeats_left;
    return impl_->repeated;
  }
  for (;;) {
    stop_request::ThrowIfPending();
    if (impl_->WaitForInput(INFINITE) != Woken::kInput) continue;
    if (const KeyCode code = impl_->ReadOnce(screen); code != key::None) return code;
  }
}

// True for a key or a stop request, false when the time runs out. The key that ends the pause is
// taken from the input and not handed on. A stop request is only reported here, not thrown as in
// GetKey and Wait.
bool WindowsConsole::Pause(const TextScreen& screen, std::chrono::microseconds time) {
  impl_->Show(screen);
  if (impl_->repeats_left > 0) {
    --impl_->repeats_left;
    return true;
  }
  const auto deadline = Clock::now() + time;
  for (;;) {
    if (stop_request::Pending() != 0) return true;
    switch (impl_->WaitForInput(Milliseconds(deadline - Clock::now()))) {
      case Woken::kStop: return true;
      case Woken::kTime: return false;
      case Woken::kInput:
        if (impl_->ReadOnce(screen) != key::None) return true;
    }
  }
}

// Waits out the whole time whatever is typed: the input is not read, so keys stay queued for a
// later GetKey or Pause. Only a stop request cuts the wait short, by way of the check at the top
// of the loop.
void WindowsConsole::Wait(const TextScreen& screen, std::chrono::microseconds time) {
  impl_->Show(screen);
  const auto deadline = Clock::now() + time;
  for (;;) {
    stop_request::ThrowIfPending();
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return;
    WaitForSingleObject(console_stop::WakeEvent(), Milliseconds(left));
  }
}

void WindowsConsole::Beep() {
  DWORD written = 0;
  // The bell character sounds without taking a cell, so the frame's copy still matches the buffer.
  WriteConsoleW(impl_->buffer, L"\a", 1, &written, nullptr);
}

}  // namespace scn
