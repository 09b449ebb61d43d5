// The calls the page makes into the program. They run between two of the editor's waits for
// a key (the program is suspended then), so they touch nothing the editor is using.
#include <emscripten.h>

#include <deque>
#include <string>
#include <string_view>

#include "consoles/browser/browser_keys.h"
#include "consoles/browser/page/page_events.h"
#include "consoles/typed_keys.h"
#include "format/text/file_name_text.h"

namespace scn {

namespace {

std::string g_buffer;
std::deque<PostedNotice> g_notices;
MouseReader g_mouse;

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
constexpr int kPreventDefault = 1 << 16;

}  // namespace

void PostNotice(PageNotice notice, std::vector<std::string> details) {
  g_notices.push_back({notice, std::move(details)});
}

bool TakeNotice(PostedNotice& out) {
  if (g_notices.empty()) return false;
  out = std::move(g_notices.front());
  g_notices.pop_front();
  return true;
}

std::string PageBufferText() { return g_buffer.c_str(); }

}  // namespace scn

extern "C" {

// Room for the page to write a text of `size` bytes (and its ending zero) into.
EMSCRIPTEN_KEEPALIVE char* scn_page_buffer(int size) {
  scn::g_buffer.assign(static_cast<std::size_t>(size) + 1, '\0');
  return scn::g_buffer.data();
}

// The key of a keyboard event whose key and code stand in the buffer ("key\ncode"), with the
// modifiers as bits; bit 16 says the page should keep the browser from acting on it.
EMSCRIPTEN_KEEPALIVE int scn_page_key(int modifiers) {
  const std::string_view text = scn::g_buffer.c_str();
  const std::size_t newline = text.find('\n');
  const scn::BrowserKey k = scn::BrowserKeyOf(
      {.key = text.substr(0, newline),
       .code = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1),
       .shift = (modifiers & scn::kShift) != 0,
       .ctrl = (modifiers & scn::kCtrl) != 0,
       .alt = (modifiers & scn::kAlt) != 0});
  return k.code | (k.prevent_default ? scn::kPreventDefault : 0);
}

// kind: 0 left press, 1 right press, 2 release, 3 move; the cell under the pointer, from 0.
EMSCRIPTEN_KEEPALIVE int scn_page_mouse(int kind, int column, int row) {
  return scn::g_mouse.Read({static_cast<scn::MouseEvent::Kind>(kind), column, row});
}

// A notice whose details stand in the buffer, one a line; the page then sends kNoticeEvent.
EMSCRIPTEN_KEEPALIVE void scn_page_notice(int notice) {
  scn::PostNotice(static_cast<scn::PageNotice>(notice), scn::Lines(scn::g_buffer.c_str()));
}

// The name in the buffer as the editor shows a file's name (for the page's own texts); the text
// stays until the next call.
EMSCRIPTEN_KEEPALIVE const char* scn_page_shown_name() {
  static std::string shown;
  shown = scn::FileNameLine(scn::g_buffer.c_str());
  return shown.c_str();
}

}  // extern "C"
