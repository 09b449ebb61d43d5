#pragma once
#include <array>
#include <string_view>

#include "screen/console.h"

namespace scn::form {

inline constexpr int kMessageRow = 24;

// The text centred on row 24, blanks on either side, for as long as this lives; then the row's
// former cells come back.
class MessageLineText {
 public:
  MessageLineText(UiContext& ui, int foreground, int background, std::string_view text);
  ~MessageLineText();
  MessageLineText(const MessageLineText&) = delete;
  MessageLineText& operator=(const MessageLineText&) = delete;

 private:
  UiContext& ui_;
  std::array<Cell, TextScreen::kColumns> saved_{};
};

// Shows the text on row 24 as MessageLineText does, waits for one key and puts the row's former
// cells back. Returns the key.
KeyCode ShowOnMessageLine(UiContext& ui, int foreground, int background, std::string_view text);

}  // namespace scn::form
