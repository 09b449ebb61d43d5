#include "hexmap/hex_edit_form.h"

namespace scn {

void EditHexCell(App&, int, int) {}  // placeholder until the form engine is in

}  // namespace scn
