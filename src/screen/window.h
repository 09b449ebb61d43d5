#pragma once
#include <span>

#include "screen/text_screen.h"

namespace scn {

enum ShadowDirection : int { kShadowUpRight = 1, kShadowDownRight = 2, kShadowDownLeft = 3, kShadowUpLeft = 4 };

// A framed window with a black shadow; every window of the program is one.
void ShadowedWindow(TextScreen& screen, int left, int top, int right, int bottom, int foreground,
                    int background, int frame_style = 2, int shadow_direction = kShadowDownRight);

// A line of fixed text on a screen; static screens are tables of these.
struct ScreenText {
  int column, row, foreground, background;
  const char* text;
};
void WriteTexts(TextScreen& screen, std::span<const ScreenText> texts);

}  // namespace scn
