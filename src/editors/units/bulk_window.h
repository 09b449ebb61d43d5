#pragma once
#include <span>

#include "editors/app.h"
#include "screen/window.h"

namespace scn {

// The frame, title, footer and fixed texts of one bulk tool's window.
struct ToolWindow {
  int left, top, right, bottom;
  const char* title;
  std::span<const ScreenText> texts;
  const char* step;  // how the edit history names a run of the tool
};

inline constexpr const char* kDoItFooter = " ESC:Return F10:Do it ";

// Saves the screen and draws the window over it; CloseToolWindow puts the screen back.
void OpenToolWindow(App& app, const ToolWindow& window);
void CloseToolWindow(App& app);

}  // namespace scn
