/*
 * Guards the actions that would drop unsaved edits. MayLeaveDocument asks the user when there are
 * any, and both ways of loading, the F8 dialog and a file requested from outside, go ahead only
 * when it returns true.
 */
#include "main_menu/unsaved_changes.h"

#include "format/pc_colors.h"
#include "main_menu/file_commands.h"
#include "screen/message_box.h"

namespace scn {

namespace {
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
  // Naming the span type lets the two key lists differ in length.
  box.texts = what == LeaveFor::kExit ? std::span<const ScreenText>(kExitKeys) : kLoadKeys;
  return box;
}

}  // namespace

bool MayLeaveDocument(App& app, LeaveFor what) {
  if (!app.doc.HasUnsavedChanges()) return true;
  constexpr KeyCode kAnswers[] = {key::F9, 'Y', 'y', key::Esc};
  switch (AskMessageBox(app, UnsavedChangesBox(what), kAnswers)) {
    case key::F9:
      SaveScenarioFile(app);  // its own box says how the save went
      // SaveScenarioFile returns nothing, so the document tells the outcome: a save that failed or
      // was turned back leaves the changes in place, and the caller must stay.
      return !app.doc.HasUnsavedChanges();
    case key::Esc:
      return false;
    // A new key in kAnswers needs its own case, or it would count as Y.
    default:  // Y: the changes are let go
      return true;
  }
}

void LoadDialogKeepingChanges(App& app) {
  // Y discards nothing by itself: leaving the picker without a file keeps the document and its
  // edits.
  if (MayLeaveDocument(app, LeaveFor::kLoad)) LoadDialog(app);
}

void OpenRequestedFile(App& app) {
  const FileRequest& request = app.file_request;
  // The callback may be unset, so it is tested before it is called. A waiting request then ends in
  // either accept, which yields the path, or refuse.
  if (!request.waiting || !request.waiting()) return;
  if (MayLeaveDocument(app, LeaveFor::kLoad))
    LoadNamedFile(app, request.accept());
  else
    request.refuse();
}

}  // namespace scn
