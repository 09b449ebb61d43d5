/*
 * Builds modal boxes as MessageBox values and shows them on the text screen. The fixed boxes and
 * ErrorBox only fill in position, colours and text; showing one goes through AskMessageBox, which
 * saves the screen, draws, waits for an accepted key and restores. Title and key hint are ordinary
 * lines that share the top and bottom rows with the frame, so the window has to be drawn before
 * the lines.
 */
#include "screen/message_box.h"

#include <algorithm>

#include "format/pc_colors.h"
#include "screen/text_fit.h"

namespace scn {

namespace {
MessageBox RedBox(const char* second, const char* third) {
  return {20, 8, 59, 11, kYellow, kRed,
          {{8, kWhite, kRed, " ERROR "},
           {9, kWhite, kRed, second},
           {10, kWhite, kRed, third},
           {11, kWhite, kRed, " ESC : Return "}}};
}
}  // namespace

void DrawMessageBox(TextScreen& screen, const MessageBox& box) {
  ShadowedWindow(screen, box.left, box.top, box.right, box.bottom, box.foreground,
                 box.background);
  for (const auto& line : box.lines)
    screen.WriteCentred(line.row, line.foreground, line.background, line.text);
  WriteTexts(screen, box.texts);
}

// The loop ends only on a key found in `answers`, so the span must hold at least one. A slot keeps
// a single snapshot, so a box opened while this one waits needs another slot.
KeyCode AskMessageBox(UiContext& ui, const MessageBox& box, std::span<const KeyCode> answers) {
  ui.screen.SaveScreen(box.slot);
  DrawMessageBox(ui.screen, box);
  KeyCode key = key::None;
  do key = ui.GetKey();
  while (std::find(answers.begin(), answers.end(), key) == answers.end());
  ui.screen.RestoreScreen(box.slot);
  return key;
}

void ShowMessageBox(UiContext& ui, const MessageBox& box) {
  constexpr KeyCode kEscOnly[] = {key::Esc};
  AskMessageBox(ui, box, kEscOnly);
}

MessageBox ErrorBox(const std::vector<std::string>& lines) {
  constexpr int kTop = 8, kMostLines = 14;  // the box and its shadow stay above row 25
  std::vector<std::string> shown;
  for (const std::string& line : lines) {
    // A line that fits is kept as it is, runs of blanks included; WrapWords would collapse them.
    if (line.size() <= kErrorBoxLineWidth) {
      shown.push_back(line);
      continue;
    }
    for (std::string& part : WrapWords(line, kErrorBoxLineWidth)) shown.push_back(std::move(part));
  }
  // Lines past the fourteenth are dropped; 14 lines put the bottom frame row at 8 + 14 + 1 = 23.
  if (shown.size() > kMostLines) shown.resize(kMostLines);
  std::size_t longest = 0;
  for (const std::string& line : shown) longest = std::max(longest, line.size());
  // Half the longest line plus two cells lie left of column 40, and the right edge mirrors the
  // left. A longest line of 56 gives columns 10 to 69; up to 37 characters keep 20 to 59.
  const int left = std::min(20, 40 - static_cast<int>(longest) / 2 - 2);
  const int bottom = kTop + static_cast<int>(shown.size()) + 1;
  MessageBox box{left, kTop, 79 - left, bottom, kWhite, kRed, {{kTop, kWhite, kRed, " ERROR ! "}}};
  for (std::size_t i = 0; i < shown.size(); ++i)
    box.lines.push_back({kTop + 1 + static_cast<int>(i), kYellow, kRed, shown[i]});
  box.lines.push_back({bottom, kWhite, kRed, " ESC : Continue "});
  return box;
}

void ShowMustLoadBox(UiContext& ui) {
  ShowMessageBox(ui, RedBox("You must load a scenario !!", "before you can edit or view it."));
}

void ShowSaveWhatBox(UiContext& ui) {
  ShowMessageBox(ui, RedBox("Save what ????.", "You need to load something first."));
}

void ShowSavedBox(UiContext& ui) {
  ShowMessageBox(ui, {20, 8, 59, 11, kWhite, kBlue,
                      {{8, kWhite, kBlue, " OK "},
                       {9, kYellow, kBlue, "Scenario saved."},
                       {10, kYellow, kBlue, "Scenario successful saved."},
                       {11, kWhite, kBlue, " ESC : Return "}}});
}

// Credits of our own; no person, e-mail or web address is named, so those rows stay blank.
void ShowAboutBox(UiContext& ui) {
  ShowMessageBox(ui, {19, 8, 61, 14, kWhite, kBlue,
                      {{8, kWhite, kBlue, " About "},
                       {9, kYellow, kBlue, "scnedit, a scenario editor"},
                       {10, kYellow, kBlue, "Made by the scnedit developers"},
                       {11, kYellow, kBlue, ""},
                       {12, kYellow, kBlue, "An open rebuild for today's terminals"},
                       {13, kYellow, kBlue, ""},
                       {14, kWhite, kBlue, " ESC : Return "}}});
}

}  // namespace scn
