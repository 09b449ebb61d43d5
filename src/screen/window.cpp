/*
 * Draws windows as two offset boxes and writes tables of fixed text, in table order, straight into
 * the TextScreen passed in.
 */
#include "screen/window.h"

#include "screen/pc/colour_sets.h"

namespace scn {

void ShadowedWindow(TextScreen& screen, int left, int top, int right, int bottom, int foreground,
                    int background, int frame_style, int shadow_direction) {
  struct Offset {
    int columns, rows;
  };
  static constexpr Offset kOffsets[] = {{2, -1}, {2, 1}, {-2, 1}, {-2, -1}};
  // Any other direction, such as 0, draws no shadow; the check also keeps the table index within 0
  // to 3.
  if (shadow_direction >= 1 && shadow_direction <= 4) {
    const Offset o = kOffsets[shadow_direction - 1];
    screen.DrawBox(left + o.columns, top + o.rows, right + o.columns, bottom + o.rows, kShadow.foreground,
                   kShadow.background, 2);
  }
  // Drawn after the shadow, so the window wins where they overlap.
  screen.DrawBox(left, top, right, bottom, foreground, background, frame_style);
}

void WriteTexts(TextScreen& screen, std::span<const ScreenText> texts) {
  for (const ScreenText& t : texts) screen.WriteAt(t.column, t.row, t.foreground, t.background, t.text);
}

}  // namespace scn
