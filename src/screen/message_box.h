#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "screen/console.h"
#include "screen/window.h"

namespace scn {

// The slot of the message boxes and the About box.
inline constexpr int kMessageBoxSlot = 2;

// A small modal window that waits for Esc: every box of the program. Its lines are centred on
// the 80-column row (the title on the top frame row, the keys on the bottom one); a list of keys
// or a table keeps its own columns in `texts`.
struct MessageBox {
  struct Line {
    int row, foreground, background;
    std::string text;
  };
  int left, top, right, bottom, foreground, background;
  std::vector<Line> lines;
  std::span<const ScreenText> texts = {};
  int slot = kMessageBoxSlot;
};

// The window and its lines, drawn over the screen as it stands; for a window that reads keys of
// its own (a menu) between its SaveScreen and RestoreScreen.
void DrawMessageBox(TextScreen& screen, const MessageBox& box);
// SaveScreen into the box's slot, draw, read keys until one of `answers` (all others are ignored
// without a sound), RestoreScreen; the answer.
KeyCode AskMessageBox(UiContext& ui, const MessageBox& box, std::span<const KeyCode> answers);
// The box answered by Esc alone.
void ShowMessageBox(UiContext& ui, const MessageBox& box);

// The small red box of a command that cannot be run yet: " ERROR " on its top frame row, two
// white lines, " ESC : Return " on its bottom frame row.
MessageBox SmallErrorBox(const char* first, const char* second);

// A red box in the form of the load boxes: " ERROR ! " on its top frame row, the lines below in
// yellow, " ESC : Continue " on the bottom frame row. A line too long for the box is broken at
// blanks; the window widens with its longest line and never leaves the screen.
MessageBox ErrorBox(const std::vector<std::string>& lines);
inline constexpr std::size_t kErrorBoxLineWidth = 56;


}  // namespace scn
