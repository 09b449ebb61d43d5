/*
 * Shows the merge conflicts in a paged window over the current screen. The lines are first turned
 * into rows that fit the window, and paging then counts rows, while the heading counts conflicts.
 * The screen underneath is saved before the first page is drawn and put back after Esc.
 */
#include "main_menu/merge_conflicts_box.h"

#include <algorithm>

#include "format/pc_colors.h"
#include "format/text/file_name_text.h"
#include "screen/message_box.h"
#include "screen/window.h"

namespace scn {

namespace {

constexpr int kLeft = 1, kTop = 4, kRight = 78, kBottom = 21;
constexpr int kFirstRow = kTop + 3;  // below the heading
// Rows 7 to 20, so 21 - 7 = 14 to a page; row 21 is the frame with the key help.
constexpr std::size_t kRows = kBottom - kFirstRow;
constexpr std::size_t kWidth = kRight - kLeft - 3;

// Each line as rows of the box's width; a long one goes on in the rows after it.
std::vector<std::string> RowsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    const std::string cells = TextCells(line);
    for (std::size_t at = 0; at == 0 || at < cells.size(); at += kWidth)
      rows.push_back((at == 0 ? "" : "  ") + cells.substr(at, kWidth - (at == 0 ? 0 : 2)));
  }
  return rows;
}

// The window is redrawn in full each time, so a short last page shows nothing of the page before
// it.
void DrawPage(TextScreen& screen, std::size_t conflicts, const std::vector<std::string>& rows, std::size_t first) {
  ShadowedWindow(screen, kLeft, kTop, kRight, kBottom, kYellow, kBlue);
  screen.WriteCentred(kTop, kWhite, kBlue, " MERGE CONFLICTS ");
  screen.WriteCentred(kTop + 1, kWhite, kBlue,
                      std::to_string(conflicts) + (conflicts == 1 ? " field" : " fields") +
                          " changed both ways: yours are kept (path: base -> yours | theirs)");
  const std::size_t last = std::min(rows.size(), first + kRows);
  for (std::size_t i = first; i < last; ++i)
    screen.WriteAt(kLeft + 2, kFirstRow + static_cast<int>(i - first), kYellow, kBlue, rows[i]);
  screen.WriteCentred(kBottom, kWhite, kBlue, " PgUp/PgDn : Page   ESC : Continue ");
}

}  // namespace

void ShowMergeConflicts(UiContext& ui, const std::vector<std::string>& lines) {
  ui.screen.SaveScreen(kMessageBoxSlot);
  const std::vector<std::string> rows = RowsOf(lines);
  // The first row of the last page, always a multiple of 14: 30 rows give 29 / 14 * 14 = 28, and
  // 28 rows give 14, not an empty third page.
  const std::size_t last_page = rows.empty() ? 0 : (rows.size() - 1) / kRows * kRows;
  std::size_t first = 0;
  // Starting with key::None draws the first page before any key is awaited.
  for (KeyCode key = key::None; key != key::Esc; key = ui.GetKey()) {
    if (key == key::PgDn) first = std::min(first + kRows, last_page);
    // The indexes are unsigned, so the test comes before the subtraction, which would otherwise
    // wrap round.
    if (key == key::PgUp) first = first >= kRows ? first - kRows : 0;
    DrawPage(ui.screen, lines.size(), rows, first);
  }
  ui.screen.RestoreScreen(kMessageBoxSlot);
}

}  // namespace scn
