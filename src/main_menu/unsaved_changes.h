#pragma once
#include "editors/app.h"

namespace scn {

// What the user is about to do that would drop the document's unsaved changes.
enum class LeaveFor { kExit, kLoad };

// With unsaved changes, a box asks first: F9 saves (as F9 at the main menu does), Y goes on
// without saving, Esc stays. True when the caller may go on: there were no changes, they were
// saved, or the user let them go.
bool MayLeaveDocument(App& app, LeaveFor what);

// F8 at the main menu: the load dialog, once the unsaved changes are saved or let go.
void LoadDialogKeepingChanges(App& app);

// A file the door was asked to open (app.file_request): loaded as a start file is, once the
// unsaved changes are saved or let go; Esc in their box refuses it.
void OpenRequestedFile(App& app);

}  // namespace scn
