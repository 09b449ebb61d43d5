#include "scnedit_web/file_request.h"

#include <emscripten.h>

#include "consoles/browser/page/page_events.h"

// The page's side is in scnedit-page.js: it holds the file's bytes until the editor takes it.
EM_JS(int, page_file_waiting, (), { return Module.page.fileWaiting() ? 1 : 0; });
EM_JS(void, page_accept_file, (), { Module.page.acceptFile(); });
EM_JS(void, page_refuse_file, (), { Module.page.refuseFile(); });

namespace scn {

FileRequest PageFileRequest() {
  return {.waiting = [] { return page_file_waiting() != 0; },
          .accept =
              [] {
                page_accept_file();  // the path it put the file in stands in the buffer
                return PageBufferText();
              },
          .refuse = [] { page_refuse_file(); }};
}

}  // namespace scn
