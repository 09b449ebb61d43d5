/*
 * Drives the help menu and its topic pager with scripted keys and checks the screens they leave.
 * Each test hands the console the whole key sequence first, runs ShowHelpMenu or the main loop to
 * its end, and only then looks at the pictures kept for each key. ScreenAtKey(i) is the screen as
 * it stood when key i, counted from 0, was awaited, so it shows the effect of the keys before it.
 * A script must therefore carry an Esc for each level it opens.
 */
#include "editors/help/help_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "editors/app.h"
#include "main_menu/command_loop.h"
#include "support/document_edits.h"
#include "support/screen_text.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::AttrRun;
using test::TextAt;

// Reads exactly 11 cells, the length of "Side 1 of 1", so it suits topics of up to nine pages.
std::string SideAt(const ScriptedConsole& console, std::size_t key_index) {
  return TextAt(console.ScreenAtKey(key_index), 68, 2, 11);
}

TEST(HelpMenu, ShowsTheSixTopicsAndRestoresTheScreenExactlyOnEsc) {
  ScriptedConsole console{key::F3, key::Esc, key::Esc};
  App app(console);
  // Each row gets its own letter, B in row 1 to Z in row 25, and changing colours, so a cell
  // restored from the wrong row shows.
  for (int row = 1; row <= 25; ++row)
    app.screen.WriteAt(1, row, row % 16, (row + 3) % 8,
                       std::string(80, static_cast<char>('A' + row)));
  app.screen.GotoXY(7, 9);
  const TextScreen before = app.screen;

  ShowHelpMenu(app);

  const TextScreen& menu = console.ScreenAtKey(0);
  EXPECT_EQ(TextAt(menu, 37, 9, 6), " Help ");
  EXPECT_EQ(TextAt(menu, 34, 16, 12), " ESC : Quit ");
  const char* items[] = {"F1 : Scenario data.",    "F2 : Player data.", "F3 : Hex map data.",
                         "F4 : General map data.", "F5 : Unit data.",   "F6 : Program history."};
  for (int i = 0; i < 6; ++i) {
    const std::string item = items[i];
    const int length = static_cast<int>(item.size());
    EXPECT_EQ(TextAt(menu, 26, 10 + i, length), item);
    EXPECT_TRUE(AttrRun(menu, 26, 10 + i, length, Attr(14, 1)));
  }
  // The menu window (24,9)-(56,16) with its shadow; the topic window fills the screen.
  EXPECT_EQ(menu.ReadCharAt(24, 9), 201);
  EXPECT_EQ(menu.ReadCharAt(56, 16), 188);
  EXPECT_TRUE(AttrRun(menu, 24, 9, 33, Attr(15, 1)));
  // The shadow lies one row down and starts two columns in: black at column 57 beside the window
  // and from column 26 under it, while column 25 of row 17 keeps its old colours.
  EXPECT_EQ(menu.ReadAttrAt(57, 10), Attr(0, 0));
  EXPECT_EQ(menu.ReadAttrAt(26, 17), Attr(0, 0));
  EXPECT_EQ(menu.ReadAttrAt(25, 17), before.ReadAttrAt(25, 17));
  const TextScreen& topic = console.ScreenAtKey(1);
  EXPECT_EQ(topic.ReadCharAt(1, 1), 201);
  EXPECT_EQ(topic.ReadCharAt(80, 25), 188);
  EXPECT_EQ(SideAt(console, 1), "Side 1 of 1");
  EXPECT_TRUE(console.ScreenAtKey(2).SameView(menu))
      << "the topic's Esc brings the menu back unchanged";
  EXPECT_TRUE(app.screen.SameView(before));

  // The topic keeps the menu in slot 2, the menu keeps what it covered in slot 3.
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_EQ(app.screen.SlotHolds(slot), slot == 2 || slot == 3) << "slot " << slot;
  // Restoring a slot does not empty it: both were already used to close the topic and the menu,
  // yet still give back the same pictures.
  app.screen.RestoreScreen(2);
  EXPECT_TRUE(app.screen.SameView(menu));
  app.screen.RestoreScreen(3);
  EXPECT_TRUE(app.screen.SameView(before));
}

TEST(HelpMenu, KeysOtherThanTheTopicsAndEscDoNothing) {
  ScriptedConsole console{'a',       key::Enter,           key::F7, key::F10,
                          key::Down, key::MouseLeftButton, key::Esc};
  App app(console);
  ShowHelpMenu(app);
  // Screen i follows key i - 1, so screens 1 to 6 cover the six ignored keys; the seventh key is
  // the Esc that ends the menu.
  for (std::size_t i = 1; i < console.KeysUsed(); ++i)
    EXPECT_TRUE(console.ScreenAtKey(i).SameView(console.ScreenAtKey(0))) << "key " << i;
  EXPECT_EQ(console.Beeps(), 0);
}

TEST(HelpTopicPager, DownAndUpAreHeldWithinTheTopicsPages) {
  // F6 opens three pages at screen 1, and the moves after it give pages 1, 2, 3, 3, 2. Screen 7 is
  // the menu again, and F5 opens a single page at screen 8, where Down and Up have nowhere to go.
  ScriptedConsole console{key::F6,  key::Up, key::Down, key::Down, key::Down, key::Up,
                          key::Esc, key::F5, key::Down, key::Up,   key::Esc,  key::Esc};
  App app(console);
  ShowHelpMenu(app);
  const char* side[] = {"Side 1 of 3", "Side 1 of 3", "Side 2 of 3",
                        "Side 3 of 3", "Side 3 of 3", "Side 2 of 3"};
  for (std::size_t i = 0; i < std::size(side); ++i) EXPECT_EQ(SideAt(console, i + 1), side[i]) << i;
  EXPECT_TRUE(console.ScreenAtKey(2).SameView(console.ScreenAtKey(1))) << "Up on page 1";
  EXPECT_TRUE(console.ScreenAtKey(5).SameView(console.ScreenAtKey(4))) << "Down on the last page";
  for (std::size_t i = 8; i <= 10; ++i) {
    EXPECT_EQ(SideAt(console, i), "Side 1 of 1");
    EXPECT_TRUE(console.ScreenAtKey(i).SameView(console.ScreenAtKey(8)));
  }
}

TEST(HelpTopicPager, OtherKeysRedrawTheSamePage) {
  // The keys are tried on page 2, so a fall back to page 1 would show. F1 is among them because it
  // opens a topic in the menu but must not do so inside one.
  ScriptedConsole console{key::F2, key::Down, 'x',      key::Enter,
                          key::F1, key::PgDn, key::Esc, key::Esc};
  App app(console);
  ShowHelpMenu(app);
  for (std::size_t i = 3; i <= 6; ++i)
    EXPECT_TRUE(console.ScreenAtKey(i).SameView(console.ScreenAtKey(2))) << "key " << i;
  EXPECT_EQ(SideAt(console, 6), "Side 2 of 2");
}

TEST(HelpTopicPager, ATopicAlwaysReopensOnPageOne) {
  // The first Esc leaves the topic on page 3, screen 4 is the menu, and screen 5 is the topic
  // opened a second time.
  ScriptedConsole console{key::F6, key::Down, key::Down, key::Esc, key::F6, key::Esc, key::Esc};
  App app(console);
  ShowHelpMenu(app);
  EXPECT_EQ(SideAt(console, 3), "Side 3 of 3");
  EXPECT_EQ(SideAt(console, 5), "Side 1 of 3");
  EXPECT_TRUE(console.ScreenAtKey(5).SameView(console.ScreenAtKey(1)));
}

TEST(HelpMenu, F6InTheMainMenuOpensItWithOrWithoutAScenario) {
  for (const bool loaded : {false, true}) {
    ScriptedConsole console{key::F6, key::Esc, key::Esc};
    App app(console);
    test::SetLoaded(app.doc, loaded);
    // Marked after SetLoaded, so that the second Esc leaves the main menu without a question about
    // unsaved changes.
    test::MarkSaved(app.doc);
    MainCommandLoop(app);
    EXPECT_EQ(TextAt(console.ScreenAtKey(1), 37, 9, 6), " Help ") << "loaded " << loaded;
    EXPECT_TRUE(console.ScreenAtKey(2).SameView(console.ScreenAtKey(0)));
  }
}

}  // namespace
}  // namespace scn
