#include "picture/fonts.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

namespace scn::picture {

namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

bool fonts_chosen = false;

// A configuration that knows only kFontFiles, or nothing when one of them cannot be read.
FcConfig* OwnConfiguration() {
  for (const char* file : kFontFiles)
    if (::access(file, R_OK) != 0) return nullptr;
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  for (const char* file : kFontFiles) {
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
      FcConfigDestroy(config);
      return nullptr;
    }
  }
  return config;
}

}  // namespace

void ChooseFonts() {
  if (fonts_chosen) return;
  fonts_chosen = true;
  if (FcConfig* config = OwnConfiguration()) {
    FcConfigSetCurrent(config);  // fontconfig holds it from here on
    FcConfigDestroy(config);
  }
}

void SetGlyphRendering(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void SetVectorGlyphs(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void ReleaseFontCaches() {
  cairo_debug_reset_static_data();
  FcFini();
  fonts_chosen = false;
}

}  // namespace scn::picture
