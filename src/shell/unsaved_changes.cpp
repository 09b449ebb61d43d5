/*
 * Asks what to do with unsaved changes before an exit or a load. MayLeaveDocument puts the
 * question only when there are changes, and LoadDialog runs only when it returns true.
 */
#include "shell/unsaved_changes.h"

#include "shell/file_commands.h"
#include "ui/message_box.h"

namespace scn {

namespace {

constexpr int kWhite = 15, kYellow = 14, kRed = 4;
constexpr int kKeysColumn = 24;

constexpr ScreenText kExitKeys[] = {
    {kKeysColumn, 11, kYellow, kRed, "F9 : Save them, then exit."},
    {kKeysColumn, 12, kYellow, kRed, "Y  : Exit without saving."},
};
constexpr ScreenText kLoadKeys[] = {
    {kKeysColumn, 11, kYellow, kRed, "F9 : Save them, then load."},
    {kKeysColumn, 12, kYellow, kRed, "Y  : Load without saving."},
};

MessageBox UnsavedChangesBox(LeaveFor what) {
  MessageBox box{20, 8, 59, 13, kYellow, kRed,
                 {{8, kWhite, kRed, " WARNING ! "},
                  {9, kYellow, kRed, "The scenario has changes"},
                  {10, kYellow, kRed, "that are not saved."},
                  {13, kWhite, kRed, " ESC : Return "}}};
  // The span points into a table at namespace scope, so it stays valid after the box is returned.
  box.texts = what == LeaveFor::kExit ? std::span<const ScreenText>(kExitKeys) : kLoadKeys;
  return box;
}

enum class Answer { kSave, kGoOn, kStay };

Answer Ask(App& app, LeaveFor what) {
  const MessageBox box = UnsavedChangesBox(what);
  // Must come before the box is drawn: the restore below uses the same slot to bring back what was
  // underneath.
  app.screen.SaveScreen(box.slot);
  DrawMessageBox(app.screen, box);
  Answer answer = Answer::kStay;
  for (;;) {
    const KeyCode key = app.GetKey();
    // Esc leaves the answer at kStay; a key that is not listed here keeps the box open.
    if (key == key::F9) answer = Answer::kSave;
    else if (key == 'Y' || key == 'y') answer = Answer::kGoOn;
    else if (key != key::Esc) continue;
    break;
  }
  app.screen.RestoreScreen(box.slot);
  return answer;
}

}  // namespace

bool MayLeaveDocument(App& app, LeaveFor what) {
  if (!app.doc.HasUnsavedChanges()) return true;
  switch (Ask(app, what)) {
    case Answer::kSave:
      SaveScenarioFile(app);  // its own box says how the save went
      // Asks the document again instead of assuming the save worked: changes that are still
      // unsaved keep the user here.
      return !app.doc.HasUnsavedChanges();
    case Answer::kGoOn:
      return true;
    case Answer::kStay:
      break;
  }
  return false;
}

void LoadDialogKeepingChanges(App& app) {
  if (MayLeaveDocument(app, LeaveFor::kLoad)) LoadDialog(app);
}

}  // namespace scn
