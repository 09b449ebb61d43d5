/*
 * Builds error boxes as plain data and runs a box as a modal question. AskMessageBox saves the
 * screen in the box's slot, draws, waits for an accepted key and puts the screen back;
 * ShowMessageBox is the same with Esc as the one answer. A box opened over another needs a slot of
 * its own, or it overwrites the screen saved for the lower one.
 */
#include "screen/message_box.h"

#include <algorithm>

#include "format/pc_colors.h"
#include "screen/text_fit.h"

namespace scn {

void DrawMessageBox(TextScreen& screen, const MessageBox& box) {
  ShadowedWindow(screen, box.left, box.top, box.right, box.bottom, box.foreground,
                 box.background);
  // The lines come after the window because the title and the key line overwrite cells of its
  // frame.
  for (const auto& line : box.lines)
    screen.WriteCentred(line.row, line.foreground, line.background, line.text);
  WriteTexts(screen, box.texts);
}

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

MessageBox SmallErrorBox(const char* first, const char* second) {
  return {20, 8, 59, 11, kYellow, kRed,
          {{8, kWhite, kRed, " ERROR "},
           {9, kWhite, kRed, first},
           {10, kWhite, kRed, second},
           {11, kWhite, kRed, " ESC : Return "}}};
}

MessageBox ErrorBox(const std::vector<std::string>& lines) {
  constexpr int kTop = 8, kMostLines = 14;  // the box and its shadow stay above row 25
  std::vector<std::string> shown;
  for (const std::string& line : lines) {
    // A line that fits skips the wrapping, so an empty one still takes up a row.
    if (line.size() <= kErrorBoxLineWidth) {
      shown.push_back(line);
      continue;
    }
    for (std::string& part : WrapWords(line, kErrorBoxLineWidth)) shown.push_back(std::move(part));
  }
  if (shown.size() > kMostLines) shown.resize(kMostLines);
  std::size_t longest = 0;
  for (const std::string& line : shown) longest = std::max(longest, line.size());
  // A longest line of 56 gives left 40 - 28 - 2 = 10 and right 69, so the text in 12..67 has a
  // blank on both sides; up to 37 characters the box stays at 20..59.
  const int left = std::min(20, 40 - static_cast<int>(longest) / 2 - 2);
  const int bottom = kTop + static_cast<int>(shown.size()) + 1;
  MessageBox box{left, kTop, 79 - left, bottom, kWhite, kRed, {{kTop, kWhite, kRed, " ERROR ! "}}};
  for (std::size_t i = 0; i < shown.size(); ++i)
    box.lines.push_back({kTop + 1 + static_cast<int>(i), kYellow, kRed, shown[i]});
  box.lines.push_back({bottom, kWhite, kRed, " ESC : Continue "});
  return box;
}

}  // namespace scn
