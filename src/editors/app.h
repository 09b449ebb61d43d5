#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "document/scenario_document.h"
#include "screen/console.h"

namespace scn {

// One context for a run: the screen and its slots, the console, and the one scenario.
struct App : UiContext {
  explicit App(Console& c) : UiContext(c) {}
  ScenarioDocument doc;
  // Seeds the random generator of the bulk tools; the clock unless a test fixes it.
  std::function<std::uint32_t()> random_seed;
  // What the last undo or redo did, shown on the message row until the next key.
  std::string history_note;
};

}  // namespace scn
