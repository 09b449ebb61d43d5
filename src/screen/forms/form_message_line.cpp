/*
 * Borrows one screen row for a message and gives it back once a key has been pressed.
 */
#include "screen/forms/form_message_line.h"

#include <array>
#include <string>

namespace scn::form {

KeyCode ShowOnMessageLine(UiContext& ui, int foreground, int background, std::string_view text) {
  std::array<Cell, TextScreen::kColumns> saved{};
  for (int column = 1; column <= TextScreen::kColumns; ++column)
    saved[static_cast<std::size_t>(column - 1)] = ui.screen.At(column, kMessageRow);

  ui.screen.WriteAt(1, kMessageRow, foreground, background, std::string(TextScreen::kColumns, ' '));
  ui.screen.WriteCentred(kMessageRow, foreground, background, text);
  const KeyCode key = ui.GetKey();

  // This restores the virtual screen only; the console shows the old row again at the next
  // Present, GetKey or Pause.
  for (int column = 1; column <= TextScreen::kColumns; ++column)
    ui.screen.SetCell(column, kMessageRow, saved[static_cast<std::size_t>(column - 1)]);
  return key;
}

}  // namespace scn::form
