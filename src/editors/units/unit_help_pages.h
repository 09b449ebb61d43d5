#pragma once
#include <span>
#include <string_view>

#include "screen/console.h"

namespace scn {

// One line of a unit field help page; the lines of a page fill its window row after row from
// the row below the title, each at column 17 on blue. An empty text leaves its row blank.
struct UnitHelpLine {
  int foreground;
  const char* text;
};

// A help page of the unit form: a window over columns 15 to 65 from `top` to `bottom`.
struct UnitHelpPage {
  std::string_view title;
  int top, bottom;
  std::span<const UnitHelpLine> lines;
  bool lists_countries = false;  // the 32 country codes and names on rows 9 to 40
};

// Every page, in no particular order.
std::span<const UnitHelpPage> UnitHelpPages();

// The page with this title; an unknown title is a programming error and throws.
const UnitHelpPage& FindUnitHelpPage(std::string_view title);

// Saves the screen in slot 2 and draws the framed window with its title and " ESC:Return ".
void OpenUnitHelpWindow(UiContext& ui, int top, int bottom, std::string_view title);
// Waits for Esc, ignoring every other key, then puts the screen back from slot 2.
void CloseUnitHelpWindow(UiContext& ui);

// Opens a page, writes its lines and waits for Esc.
void ShowUnitHelpPage(UiContext& ui, const UnitHelpPage& page);

}  // namespace scn
