#pragma once
#include "screen/console.h"

namespace scn {

// F9 with no scenario loaded.
void ShowSaveWhatBox(UiContext& ui);
// F9 done.
void ShowSavedBox(UiContext& ui);

// The box of a save that finds the work file changed by another program since it was loaded
// or last saved: F9 saves over it, M merges their changes with the editor's, Esc goes back
// without saving.
enum class ChangedFileAnswer { kSaveOver, kMerge, kBack };
ChangedFileAnswer AskAboutChangedFile(UiContext& ui);

}  // namespace scn
