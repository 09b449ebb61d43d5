/*
 * Lends the message row to a text and gives it back: the constructor saves the cells before it
 * overwrites them, and the destructor restores them.
 */
#include "screen/forms/form_message_line.h"

#include <string>

namespace scn::form {

MessageLineText::MessageLineText(UiContext& ui, int foreground, int background, std::string_view text) : ui_(ui) {
  for (int column = 1; column <= TextScreen::kColumns; ++column)
    saved_[static_cast<std::size_t>(column - 1)] = ui.screen.At(column, kMessageRow);
  ui.screen.WriteAt(1, kMessageRow, foreground, background, std::string(TextScreen::kColumns, ' '));
  ui.screen.WriteCentred(kMessageRow, foreground, background, text);
}

MessageLineText::~MessageLineText() {
  for (int column = 1; column <= TextScreen::kColumns; ++column)
    ui_.screen.SetCell(column, kMessageRow, saved_[static_cast<std::size_t>(column - 1)]);
}

KeyCode ShowOnMessageLine(UiContext& ui, int foreground, int background, std::string_view text) {
  const MessageLineText shown(ui, foreground, background, text);
  // The key is read before shown is destroyed, so the message stands during the wait. The restored
  // row reaches the console with the next call that presents the screen.
  return ui.GetKey();
}

}  // namespace scn::form
