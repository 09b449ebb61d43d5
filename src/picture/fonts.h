#pragma once
#include <cairo.h>

namespace scn::picture {

// The fonts of the picture's text: DejaVu Sans and its bold where they are installed (Debian's
// fonts-dejavu-core), so that the text looks the same on every machine and fontconfig reads none
// of its many configuration files, which cost a tenth of a run. Without them, whatever the
// system's configuration gives for "sans-serif". Before the first text; again after
// ReleaseFontCaches.
void ChooseFonts();

// Glyphs smoothed in grey with slight hinting, as the system's configuration draws them.
void SetGlyphRendering(cairo_t* cr);
// Glyphs as a vector picture takes them: their outlines as designed, placed at their exact
// advances, as cairo places them on its vector surfaces.
void SetVectorGlyphs(cairo_t* cr);

// Gives back what cairo and fontconfig keep for drawing text, for a program that has drawn its
// last picture: a leak checker then sees nothing left. No cairo object may be alive.
void ReleaseFontCaches();

}  // namespace scn::picture
