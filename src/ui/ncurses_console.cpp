// Minimal first cut of the terminal door; key decoding, colours and restoration are refined later.
#define NCURSES_WIDECHAR 1
#include "ui/ncurses_console.h"

#include <clocale>
#include <curses.h>
#include <thread>
#include <chrono>

#include "ui/cp437.h"

namespace scn {

struct NcursesConsole::Impl {};

NcursesConsole::NcursesConsole() : impl_(std::make_unique<Impl>()) {
  std::setlocale(LC_ALL, "");
  set_escdelay(25);
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < 8; ++fg) init_pair(static_cast<short>(1 + fg + bg * 8), static_cast<short>(fg), static_cast<short>(bg));
}

NcursesConsole::~NcursesConsole() { endwin(); }

void NcursesConsole::Present(const TextScreen& screen) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int row = 1; row <= screen.Rows(); ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& c = screen.At(column, row);
      wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(c.ch)), 0};
      const int fg = c.attr & 7, bg = (c.attr >> 4) & 7;
      attr_t a = (c.attr & 8) ? A_BOLD : A_NORMAL;
      cchar_t cc;
      setcchar(&cc, glyph, a, static_cast<short>(1 + kAnsi[fg] + kAnsi[bg] * 8), nullptr);
      mvadd_wch(row - 1, column - 1, &cc);
    }
  }
  refresh();
}

KeyCode NcursesConsole::GetKey(const TextScreen& screen) {
  Present(screen);
  for (;;) {
    const int ch = getch();
    if (ch >= KEY_F(1) && ch <= KEY_F(10)) return static_cast<KeyCode>(187 + (ch - KEY_F(1)));
    if (ch == KEY_UP) return key::Up;
    if (ch == KEY_DOWN) return key::Down;
    if (ch == KEY_LEFT) return key::Left;
    if (ch == KEY_RIGHT) return key::Right;
    if (ch >= 0 && ch < 256) return static_cast<KeyCode>(ch);
  }
}

void NcursesConsole::Pause(const TextScreen& screen, int milliseconds) {
  Present(screen);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void NcursesConsole::Beep() { beep(); }

}  // namespace scn
