#include "consoles/browser/page/browser_console.h"

#include <emscripten.h>

#include "consoles/browser/page/page_events.h"
#include "screen/message_box.h"

// The page's side of each call is in scnedit-page.js (Module.page).
EM_JS(void, page_present, (const std::uint8_t* cells, int rows, int column, int row, int shape), {
  Module.page.present(cells, rows, column, row, shape);
});
EM_ASYNC_JS(int, page_next_event, (), { return await Module.page.nextEvent(); });
EM_ASYNC_JS(int, page_sleep, (int milliseconds), { return await Module.page.sleep(milliseconds); });
EM_JS(void, page_beep, (), { Module.page.beep(); });

namespace scn {

namespace {

void ShowNotice(BrowserConsole& console, const TextScreen& screen, const PostedNotice& posted) {
  UiContext over(console);
  over.screen = screen;  // the box is drawn over a copy: the editor's own screen stays as it is
  ShowMessageBox(over, PageNoticeBox(posted.notice, posted.details));
}

}  // namespace

void BrowserConsole::Present(const TextScreen& screen) {
  std::size_t i = 0;
  for (int row = 1; row <= screen.Rows(); ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = screen.At(column, row);
      cells_[i++] = cell.ch;
      cells_[i++] = cell.attr;
    }
  }
  page_present(cells_.data(), screen.Rows(), screen.CursorColumn(), screen.CursorRow(),
               static_cast<int>(screen.GetCursorShape()));
}

KeyCode BrowserConsole::GetKey(const TextScreen& screen) {
  for (;;) {
    PostedNotice posted;
    while (TakeNotice(posted)) ShowNotice(*this, screen, posted);
    Present(screen);
    if (before_wait) before_wait();
    const int event = page_next_event();
    if (event >= 0) return static_cast<KeyCode>(event);  // else a notice waits: shown above
    if (event == kFileRequestEvent && file_request_ends_wait && file_request_ends_wait()) return key::None;
  }
}

// The page sleeps in whole milliseconds; a key pressed meanwhile ends the pause and is used up.
bool BrowserConsole::Pause(const TextScreen& screen, std::chrono::microseconds time) {
  Present(screen);
  return page_sleep(static_cast<int>((time.count() + 999) / 1000)) != 0;
}

// The page's own files have no other writer; should a wait come, keys pressed meanwhile stay queued.
void BrowserConsole::Wait(const TextScreen& screen, std::chrono::microseconds time) {
  Present(screen);
  emscripten_sleep(static_cast<unsigned>((time.count() + 999) / 1000));
}

void BrowserConsole::Beep() { page_beep(); }

}  // namespace scn
