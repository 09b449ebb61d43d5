/*
 * Sets up fontconfig and cairo for the picture's text. ChooseFonts installs a private
 * configuration once, before text is drawn; the two glyph functions set a context's rendering for
 * raster or vector output; ReleaseFontCaches undoes the setup, so that fonts can be chosen anew.
 */
#include "picture/fonts.h"

#include <fontconfig/fontconfig.h>

#include "files/file_presence.h"

namespace scn::picture {

namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

bool fonts_chosen = false;

// A configuration that knows only kFontFiles, or nothing when one of them cannot be read.
FcConfig* OwnConfiguration() {
  // Both files are checked before anything is created, so a missing bold face means the system's
  // fonts for all text, not a mixture.
  for (const char* file : kFontFiles)
    if (!Readable(file)) return nullptr;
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

void SetFontOptions(cairo_t* cr, cairo_antialias_t antialias, cairo_hint_style_t hint_style,
                    cairo_hint_metrics_t hint_metrics) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, antialias);
  cairo_font_options_set_hint_style(options, hint_style);
  cairo_font_options_set_hint_metrics(options, hint_metrics);
  // cairo copies the options into the context, so they can be destroyed right after.
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

void ChooseFonts() {
  if (fonts_chosen) return;
  // Set before the attempt, so that a failed one is not repeated on each call.
  fonts_chosen = true;
  if (FcConfig* config = OwnConfiguration()) {
    FcConfigSetCurrent(config);  // fontconfig holds it from here on
    FcConfigDestroy(config);
  }
}

void SetGlyphRendering(cairo_t* cr) {
  SetFontOptions(cr, CAIRO_ANTIALIAS_GRAY, CAIRO_HINT_STYLE_SLIGHT, CAIRO_HINT_METRICS_ON);
}

void SetVectorGlyphs(cairo_t* cr) {
  // With metrics hinting off, advances are not rounded to whole pixels, which suits output that
  // may be scaled.
  SetFontOptions(cr, CAIRO_ANTIALIAS_DEFAULT, CAIRO_HINT_STYLE_NONE, CAIRO_HINT_METRICS_OFF);
}

void ReleaseFontCaches() {
  // cairo goes first because its font caches hold fontconfig objects, which must be released
  // before FcFini.
  cairo_debug_reset_static_data();
  FcFini();
  fonts_chosen = false;
}

}  // namespace scn::picture
