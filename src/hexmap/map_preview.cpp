#include "hexmap/map_preview.h"

namespace scn {

void DrawMapPreview(App&, bool) {}  // placeholder until the preview is built

}  // namespace scn
