#include "shell/file_commands.h"

#include "ui/message_box.h"

namespace scn {

void LoadDialog(App&) {}  // placeholder until loading is built

void SaveScenarioFile(App& app) {
  if (!app.doc.Loaded()) ShowSaveWhatBox(app);
}

}  // namespace scn
