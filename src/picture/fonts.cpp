#include "picture/fonts.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace scn::picture {

void ReleaseFontCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace scn::picture
