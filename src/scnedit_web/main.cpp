// scnedit in a web page: the editor of the terminal, behind the browser console. The page
// (scnedit-page.js) has made the working folder before the program starts.
#include <emscripten.h>

#include "consoles/browser/page/browser_console.h"
#include "consoles/browser/page/page_events.h"
#include "editors/app.h"
#include "files/scenario_io.h"
#include "main_menu/command_loop.h"
#include "scnedit_web/document_watch.h"
#include "scnedit_web/file_request.h"
#include "scnedit_web/kept_copies.h"
#include "screen/forms/form_engine.h"
#include "screen/picker/file_picker.h"

// The save waits until the page's storage has let go of the copies of what it saved.
EM_ASYNC_JS(void, page_saved, (const char* path, const char* name), {
  await Module.page.saved(UTF8ToString(path), UTF8ToString(name));
});

// The page's copy of a file of a folder on disk is brought up to the real file first.
EM_ASYNC_JS(void, page_file_used, (const char* path), { await Module.page.fileUsed(UTF8ToString(path)); });

int main() {
  scn::KeepPickerInStartFolder(true);  // above the working folder are the page's own folders
  scn::RestoreKeptCopies();
  scn::ObserveScenarioSaves(
      [](const std::string& path) { page_saved(path.c_str(), scn::ShownFileName(path).c_str()); });
  scn::ObserveScenarioFileUse([](const std::string& path) { page_file_used(path.c_str()); });
  scn::BrowserConsole console;
  // A page has nowhere to go back to: after the editor's own ending it starts again.
  for (;;) {
    scn::App app(console);
    scn::DocumentWatch watch;
    console.before_wait = [&] { watch.Look(app.doc); };
    app.file_request = scn::PageFileRequest();
    console.file_request_ends_wait = [&] { return app.at_main_menu; };
    try {
      scn::RunProgram(app);
    } catch (const scn::FormSetupError&) {
      // the error line has been shown and a key read; the editor starts again
    }
  }
}
