#pragma once
#include <string_view>

#include "support/document_edits.h"
#include "support/form_probe.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "editors/app.h"
#include "main_menu/command_loop.h"
#include "main_menu/main_screen.h"

namespace scn::test {

// The main menu with a scenario in memory, driven by a key script. Every record byte starts as a
// distinct pattern, so a byte written by mistake shows.
struct EditorJourney {
  EditorJourney() : app(console) {
    test::SetLoaded(app.doc);
    test::SetFileName(app.doc, "C:\\GAMES\\TEST.SCN");
    Fill(test::Records(app.doc).header.bytes, 0x10);
    for (int p = 1; p <= kPlayerCount; ++p) Fill(test::Records(app.doc).Player(p).bytes, 0x40 + 8 * p);
    Fill(test::Records(app.doc).general_map.bytes, 0x80);
    DrawStartupScreen(app.screen);
  }

  template <typename Bytes>
  static void Fill(Bytes& bytes, int seed) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(seed + 3 * i);
  }

  // Runs the main menu on the keys, the document as it now stands taken for the work file's.
  // The script ends with the Esc that leaves the menu; a Y then lets the changes go when the
  // box about unsaved changes asks.
  void Run(std::string_view keys) {
    test::MarkSaved(app.doc);
    for (KeyCode k : Keys(keys)) console.Add({k});
    console.Add({'Y'});
    MainCommandLoop(app);
  }

  BeepTimingConsole console;
  App app;
};

}  // namespace scn::test
