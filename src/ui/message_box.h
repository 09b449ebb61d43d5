#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "ui/console.h"

namespace scn {

// A small modal window of centred lines that waits for Esc: every box of the program.
struct MessageBox {
  struct Line {
    int row, foreground, background;
    std::string text;
  };
  int left, top, right, bottom, foreground, background;
  std::vector<Line> lines;
};

void ShowMessageBox(UiContext& ui, const MessageBox& box);

// A red box in the form of the load boxes: " ERROR ! " on its top frame row, the lines below in
// yellow, " ESC : Continue " on the bottom frame row. A line too long for the box is broken at
// blanks; the window widens with its longest line and never leaves the screen.
MessageBox ErrorBox(const std::vector<std::string>& lines);
inline constexpr std::size_t kErrorBoxLineWidth = 56;

void ShowMustLoadBox(UiContext& ui);
void ShowSaveWhatBox(UiContext& ui);
void ShowSavedBox(UiContext& ui);
void ShowAboutBox(UiContext& ui);

}  // namespace scn
