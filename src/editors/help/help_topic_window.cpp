/*
 * Shows one topic as a full-screen pager. The frame, title and footer are drawn once; the loop
 * then repaints the page area, waits for a key and turns the page, until Esc restores the covered
 * screen.
 */
#include <algorithm>
#include <string>

#include "editors/help/help_topic.h"
#include "format/pc_colors.h"
#include "screen/window.h"

namespace scn {

namespace {
constexpr int kTopicSlot = 2;
constexpr const char* kFooter = " ESC : Return  \x19\x18 : Next/Previous ";

void DrawPage(TextScreen& screen, HelpPage page) {
  // Clears the rows of the previous page, which the next page may leave unlisted; title and footer
  // lie outside this area.
  screen.FillArea(2, 3, 79, 24, kWhite, kBlue, ' ');
  for (const HelpLine& line : page) {
    const int foreground = line.kind == HelpLineKind::Heading ? kYellow : kWhite;
    screen.WriteAt(3, line.row, foreground, kBlue, line.text);
  }
}

void DrawPageNumber(TextScreen& screen, int page, int page_count) {
  const std::string side = "Side " + std::to_string(page) + " of " + std::to_string(page_count);
  screen.WriteAt(68, 2, kWhite, kBlue, side);
}

int TurnPage(int page, int page_count, KeyCode key) {
  if (key == key::Down) ++page;
  if (key == key::Up) --page;
  // Stops at both ends: Down on page 2 of 2 gives 3, clamped to 2. A topic needs at least one
  // page, or the upper bound falls below the lower.
  return std::clamp(page, 1, page_count);
}
}  // namespace

void ShowHelpTopic(UiContext& ui, const HelpTopic& topic) {
  const int page_count = static_cast<int>(topic.pages.size());
  int page = 1;
  ui.screen.SaveScreen(kTopicSlot);
  ShadowedWindow(ui.screen, 1, 1, 80, 25, kWhite, kBlue);
  ui.screen.WriteCentred(1, kWhite, kBlue, topic.title);
  ui.screen.WriteCentred(25, kWhite, kBlue, kFooter);
  for (;;) {
    DrawPage(ui.screen, topic.pages[page - 1]);
    DrawPageNumber(ui.screen, page, page_count);
    const KeyCode key = ui.GetKey();
    if (key == key::Esc) break;
    page = TurnPage(page, page_count, key);
  }
  ui.screen.RestoreScreen(kTopicSlot);
}

}  // namespace scn
