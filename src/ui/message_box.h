#pragma once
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

// A red box of the same form: " ERROR ! " on its top row, the lines below, " ESC : Return ".
MessageBox ErrorBox(const std::vector<std::string>& lines);

void ShowMustLoadBox(UiContext& ui);
void ShowSaveWhatBox(UiContext& ui);
void ShowSavedBox(UiContext& ui);
void ShowAboutBox(UiContext& ui);

}  // namespace scn
