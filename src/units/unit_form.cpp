#include "units/unit_form.h"

namespace scn {

void EditUnitRecord(App&, int) {}  // placeholder until the form engine is in

}  // namespace scn
