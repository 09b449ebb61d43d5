#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "document/scenario_document.h"
#include "screen/console.h"

namespace scn {

// A file the door was asked to open while the editor runs (a page opened on a file with "Open
// with"); the main menu takes it between two keys. None in the terminal, where the file comes
// with the command line.
struct FileRequest {
  std::function<bool()> waiting;        // a file waits to be opened
  std::function<std::string()> accept;  // its path, the file put in place there
  std::function<void()> refuse;         // the user stays with the document
};

// One context for a run: the screen and its slots, the console, and the one scenario.
struct App : UiContext {
  explicit App(Console& c) : UiContext(c) {}
  ScenarioDocument doc;
  // Seeds the random generator of the bulk tools; the clock unless a test fixes it.
  std::function<std::uint32_t()> random_seed;
  // What the last undo or redo did, shown on the message row until the next key.
  std::string history_note;
  FileRequest file_request;
  // True while the main menu waits for a key: a door may end that wait with key::None, so that
  // the main menu takes a file request.
  bool at_main_menu = false;
};

}  // namespace scn
