/*
 * Turns the two history keys into document steps and keeps the name of the last one in
 * app.history_note until the next key read has shown it.
 */
#include "editors/undo_keys.h"

#include <optional>
#include <utility>

#include "screen/forms/form_message_line.h"

namespace scn {

namespace {
constexpr int kNoteForeground = 14, kNoteBackground = 4;  // as the form messages
}  // namespace

bool UndoOrRedo(App& app, KeyCode key) {
  if ((key != kUndoKey && key != kRedoKey) || !app.doc.Loaded()) return false;
  const bool undo = key == kUndoKey;
  const std::optional<std::string> step = undo ? app.doc.Undo()
                                               : app.doc.Redo();
  if (!step) return false;
  app.history_note = (undo ? "Undone: " : "Redone: ") + *step;
  return true;
}

KeyCode KeyAfterNote(App& app) {
  if (app.history_note.empty()) return app.GetKey();
  // Emptied before the wait, so the note stands for a single key read.
  const std::string note = std::exchange(app.history_note, {});
  return form::ShowOnMessageLine(app, kNoteForeground, kNoteBackground, note);
}

}  // namespace scn
