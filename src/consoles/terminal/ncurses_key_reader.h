#pragma once
#include <chrono>
#include <optional>

#include "consoles/terminal/key_decoder.h"
#include "consoles/terminal/key_sequences.h"
#include "consoles/terminal/ncurses_view.h"

namespace scn {

// Reads the terminal's keys and mouse and gives PC key codes: the terminal's own sequences as
// curses decodes them, Alt keys as Esc + a character, mouse reports through the MouseReader.
// Keys without a PC code are dropped and the reader waits on; a resize redraws the view.
class NcursesKeyReader {
 public:
  // With curses up: key sequences bound, the mouse switched on where the terminal has one
  // (unless `use_mouse` is false).
  void Start(bool use_mouse = true);
  bool HasMouse() const { return mouse_; }
  // After the first refresh, when curses has switched its own mouse mode on: moves too.
  void SwitchOnMouseMoves() const;
  // Shows the screen, then waits for one key.
  KeyCode Read(NcursesView& view, const TextScreen& screen);
  // Waits up to `time` for a key; true when one came (it is used up), or when a stop is recorded
  // or the terminal has gone, since then nothing is worth waiting for.
  bool KeyWithin(NcursesView& view, std::chrono::microseconds time);

  // One read of the terminal: its key (key::None when the input gives none), a resize, or a
  // failed read (end of input, a signal).
  struct Input {
    KeyCode key = key::None;
    bool resized = false;
    bool failed = false;
  };
  Input ReadOnce();

 private:
  void BindSequences();
  void BindOwn(const char* sequence, KeyCode key);
  void BindUnlessEntryNamesIt(const KeySequence& usual, bool on_keypad);
  KeyCode AfterEscape();
  KeyCode ReadMouse();

  KeyDecoder decoder_;
  MouseReader mouse_reader_;
  bool mouse_ = false;
  int next_private_code_ = kFirstPrivateCode;
  static constexpr int kFirstPrivateCode = 0x400;  // above every key number curses gives
};

// A curses mouse report as the MouseReader takes it; nothing for reports it does not use.
std::optional<MouseEvent> MouseEventOf(unsigned long bstate, int column, int row);

}  // namespace scn
