#pragma once
#include "scenario/scenario_document.h"
#include "ui/console.h"

namespace scn {

// One context for a run: the screen and its slots, the console, and the one scenario.
struct App : UiContext {
  explicit App(Console& c) : UiContext(c) {}
  ScenarioDocument doc;
};

}  // namespace scn
