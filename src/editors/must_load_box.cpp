/*
 * Editors call this check first and return at once when it gives false.
 */
#include "editors/must_load_box.h"

#include "screen/message_box.h"

namespace scn {

bool ScenarioLoadedOrSaySo(App& app) {
  if (app.doc.Loaded()) return true;
  ShowMessageBox(app, SmallErrorBox("You must load a scenario !!", "before you can edit or view it."));
  return false;
}

}  // namespace scn
