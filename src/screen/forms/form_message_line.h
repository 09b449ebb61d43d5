#pragma once
#include <string_view>

#include "screen/console.h"

namespace scn::form {

inline constexpr int kMessageRow = 24;

// Shows the text centred on row 24, blanks on either side, waits for one key and puts the row's
// former cells back. Returns the key.
KeyCode ShowOnMessageLine(UiContext& ui, int foreground, int background, std::string_view text);

}  // namespace scn::form
