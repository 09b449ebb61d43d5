#pragma once
#include <span>

#include "screen/console.h"
#include "screen/key_codes.h"

namespace scn {

enum class HelpLineKind { Heading, Text };

// One line of a help page; every line starts at column 3, rows not listed stay blank.
struct HelpLine {
  int row;
  HelpLineKind kind;
  const char* text;
};

using HelpPage = std::span<const HelpLine>;

// A topic of the help menu: the key that opens it, its title and its one to three pages.
struct HelpTopic {
  KeyCode key;
  const char* title;
  std::span<const HelpPage> pages;
};

// The six topics, in menu order.
std::span<const HelpTopic> HelpTopics();

// The full-screen topic window with its pager; opens on page 1, Esc returns.
void ShowHelpTopic(UiContext& ui, const HelpTopic& topic);

}  // namespace scn
