#pragma once
#include "editors/app.h"

namespace scn {

// The keys as the key reader delivers them in raw mode: Ctrl-Z and Ctrl-Y.
inline constexpr KeyCode kUndoKey = key::CtrlZ;
inline constexpr KeyCode kRedoKey = key::CtrlY;

// Ctrl-Z undoes and Ctrl-Y redoes the document's last step, in the key loops that offer them (the
// main menu, the hex map editor, the unit editor). True when the document changed: the caller
// then shows it as it now is, and the next KeyAfterNote names the step on the message row. With
// nothing to undo or redo, or no scenario loaded, nothing happens at all.
bool UndoOrRedo(App& app, KeyCode key);

// Reads the next key; the note of the last undo or redo stands on the message row meanwhile, and
// the row comes back as it was once the key is read.
KeyCode KeyAfterNote(App& app);

}  // namespace scn
