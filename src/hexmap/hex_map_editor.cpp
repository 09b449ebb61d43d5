#include "hexmap/hex_map_editor.h"

#include "ui/message_box.h"

namespace scn {

// Placeholder until the editor is built: only the must-load check.
void EditHexMap(App& app) {
  if (!app.doc.Loaded()) ShowMustLoadBox(app);
}

}  // namespace scn
