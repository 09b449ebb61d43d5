#pragma once
#include <string_view>

#include "editors/app.h"

namespace scn {

void ShowBanner(TextScreen& screen, std::string_view title, std::string_view date,
                std::string_view version, std::string_view year);
void DrawMainMenu(TextScreen& screen);
void ShowNoteBox(TextScreen& screen);
// Columns 23-79 of row 24: "NONE", or the work file, shortened from the left when it is long.
void ShowWorkFile(App& app);
// The whole start-up screen: banner, main menu and note window.
void DrawStartupScreen(TextScreen& screen);

}  // namespace scn
