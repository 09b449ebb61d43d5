// Ctrl-Z and Ctrl-Y where the user meets them: the main menu, the unit editor, the hex map editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/hex_map/hex_map_fixture.h"
#include "editors/units/unit_fixture.h"
#include "editors/hex_map/hex_map_editor.h"
#include "main_menu/command_loop.h"
#include "support/document_edits.h"
#include "support/form_probe.h"
#include "support/screen_text.h"
#include "editors/undo_keys.h"
#include "editors/units/unit_editor.h"

namespace scn {
namespace {

using test::TextAt;
using test::Trimmed;
using test::UnitJourney;

constexpr KeyCode Z = kUndoKey, Y = kRedoKey;

// The note of the message row while key `index` was awaited; "" when row 24 shows none.
std::string NoteAtKey(const ScriptedConsole& console, std::size_t index) {
  const TextScreen& s = console.ScreenAtKey(index);
  if (!test::AttrRun(s, 1, 24, 80, Attr(14, 4))) return "";
  return Trimmed(test::RowText(s, 24));
}

std::string PanelValue(const TextScreen& s, int row) { return Trimmed(TextAt(s, 70, row, 10)); }

// ---- the unit editor ----

TEST(UndoJourney, AUnitFieldUndoneAndRedoneAtTheUnitEditor) {
  // F1, down to "Experince level", 250 replaced by 777 and stored by Down, Esc out of the form.
  UnitJourney j(3, {key::F1, key::Down, key::Down, key::Down, key::Backspace, key::Backspace,
                    key::Backspace, '7', '7', '7', key::Down, key::Esc, Z, Y, key::Down, key::Esc});
  test::Records(j.app.doc).Unit(1).Set(unit::ExperienceLevel, 250);
  EditUnitData(j.app);

  const std::size_t after_undo = 13, after_redo = 14, after_down = 15;
  EXPECT_EQ(PanelValue(j.console.ScreenAtKey(after_undo), 36), "250");
  EXPECT_EQ(NoteAtKey(j.console, after_undo), "Undone: Unit 1: Experince level");
  EXPECT_EQ(PanelValue(j.console.ScreenAtKey(after_redo), 36), "777");
  EXPECT_EQ(NoteAtKey(j.console, after_redo), "Redone: Unit 1: Experince level");
  // The key after a note acts as always (Down to unit 2) and the row comes back.
  EXPECT_EQ(PanelValue(j.console.ScreenAtKey(after_down), 3), "2");
  EXPECT_EQ(NoteAtKey(j.console, after_down), "");
  EXPECT_EQ(j.app.doc.Unit(1).Get(unit::ExperienceLevel), 777u);
  EXPECT_EQ(j.console.KeysLeft(), 0u);
  EXPECT_EQ(j.console.Beeps(), 0);
}

TEST(UndoJourney, ABulkToolRunUndoneLeavesEveryUnitAsBefore) {
  struct Case {
    const char* step;
    std::vector<KeyCode> keys;  // the tool's run, ending with its F10
  };
  const Case cases[] = {
      {"Global unit editing: 400 units", {key::F3, '3', '0', '0', key::Down, '3', key::F10}},
      {"Fit experience to bars: 400 units", {key::F4, key::F10}},
      {"Switch unit codes: 400 units", {key::F5, key::F10}},
  };
  for (const Case& c : cases) {
    UnitJourney j(kMaxUnits);
    for (int n = 1; n <= kMaxUnits; ++n) {
      UnitRecord& u = test::Records(j.app.doc).Unit(n);
      u.Set(unit::CurrentStrength, 10);
      u.Set(unit::ExperienceLevel, 0);
      u.Set(unit::ExperienceBar, 5);
      u.Set(unit::UnitAppearance, 5);
      u.Set(unit::UnitMountCode, 7);
    }
    j.app.random_seed = [] { return 4u; };
    const auto before = test::Records(j.app.doc).units;
    for (KeyCode k : c.keys) j.console.Add({k});
    j.console.Add({Z, Y, Z, key::Esc});
    EditUnitData(j.app);

    const std::size_t after_undo = c.keys.size() + 1;
    EXPECT_EQ(NoteAtKey(j.console, after_undo), std::string("Undone: ") + c.step);
    EXPECT_EQ(NoteAtKey(j.console, after_undo + 1), std::string("Redone: ") + c.step);
    EXPECT_EQ(j.app.doc.History().RedoableSteps(), 1u) << c.step;
    EXPECT_TRUE(test::Records(j.app.doc).units == before) << c.step << ": some unit is not as before";
    EXPECT_EQ(j.console.KeysLeft(), 0u) << c.step;
  }
}

TEST(UndoJourney, ThePositionRepairOnEntryIsAStepOfItsOwn) {
  UnitJourney j(2, {Z, key::Esc});
  j.Place(2, 60, 45, 2);
  EditUnitData(j.app);
  EXPECT_EQ(NoteAtKey(j.console, 1), "Undone: Unit positions: 1 unit");
  EXPECT_EQ(j.app.doc.Unit(2).Get(unit::HexPositionX), 60u);
  EXPECT_EQ(j.app.doc.Unit(2).Get(unit::HexPositionY), 45u);
  // The repaired unit's mark at (44,39) is gone; unit 1's mark at (0,0) stays.
  const TextScreen& s = j.console.ScreenAtKey(1);
  EXPECT_EQ(s.ReadAttrAt(44 + 4, 39 + 4), Attr(15, 1));
  EXPECT_EQ(j.console.ScreenAtKey(0).ReadAttrAt(44 + 4, 39 + 4), Attr(15, 0));
}

// ---- the hex map editor ----

class HexUndoJourney : public test::HexMapJourney {};

TEST_F(HexUndoJourney, AHexFormF10UndoneGivesBackTheMarksAsBefore) {
  WriteMap(std::vector<std::uint8_t>(45 * 40, 0));
  SetCell(3, 3, {8, 0, 0, 0, 0, 0});  // an owned hex, marked from the start
  // On hex (2,1): country 5, F10; back to (1,1); undo, redo, undo.
  Keys({key::Right, key::F1, '5', key::F10, key::Left, Z, Y, Z, key::Esc});
  EditHexMap(app_);

  const Cell owned{0xFE, Attr(15, 0)};
  const std::size_t before = 0, after_f10 = 5, after_undo = 6, after_redo = 7, after_undo2 = 8;
  EXPECT_EQ(Hex(At(after_f10), 2, 1), owned) << "the ownership mark";
  EXPECT_EQ(NoteAtKey(console_, after_undo), "Undone: Hex (1,0)");
  EXPECT_EQ(NoteAtKey(console_, after_redo), "Redone: Hex (1,0)");
  EXPECT_EQ(Hex(At(after_redo), 2, 1), owned);
  // Hex row 21 lies on the message row, under the note; the cursor stands on (1,1).
  for (std::size_t at : {after_undo, after_undo2})
    for (int y = 1; y <= kMapRows; ++y)
      for (int x = 2; x <= kMapColumns && HexScreenRow(y) != 24; ++x)
        ASSERT_EQ(Hex(At(at), x, y), Hex(At(before), x, y)) << "hex " << x << "," << y;
  EXPECT_EQ(test::Records(app_.doc).map.At(2, 1).bytes, (std::array<std::uint8_t, 6>{}));
  EXPECT_EQ(Hex(At(after_undo), 3, 3), owned) << "a mark from before stays";
}

// ---- the main menu ----

TEST(UndoJourney, AtTheMainMenuTheKeyAfterTheNoteActsAsAlways) {
  // F1: "Selection" 0 becomes 7 on Down; Esc back to the menu; Ctrl-Z; F1 shows the 0 again.
  ScriptedConsole console{key::F1, '7', key::Down, key::Esc, Z, key::F1, key::Esc, key::Esc};
  App app(console);
  test::SetLoaded(app.doc);
  test::MarkSaved(app.doc);
  MainCommandLoop(app);
  EXPECT_EQ(NoteAtKey(console, 5), "Undone: Scenario data: Selection");
  EXPECT_EQ(TextAt(console.ScreenAtKey(6), 23, 3, 3), "\xFA\xFA\xFA") << "F1 opened, Selection 0";
  EXPECT_NE(NoteAtKey(console, 6), "Undone: Scenario data: Selection");
  EXPECT_EQ(test::Records(app.doc).header.Get(header::Selection), 0u);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// With nothing to undo or redo the keys change nothing on the screen, so the terminal is sent
// nothing; and there is no beep.
TEST(UndoJourney, WithNothingToUndoTheKeysDoNothingAtAll) {
  struct Place {
    const char* name;
    void (*run)(App&);
    bool loaded;
  };
  const Place places[] = {
      {"main menu", MainCommandLoop, true},
      {"main menu without a scenario, steps kept", MainCommandLoop, false},
      {"unit editor", EditUnitData, true},
      {"hex map editor", EditHexMap, true},
  };
  for (const Place& p : places) {
    {
      const bool loaded = p.loaded;
      ScriptedConsole console{Z, Y, Z, key::Esc};
      App app(console);
      test::SetLoaded(app.doc, loaded);
      test::Records(app.doc).unit_count = 1;
      test::MarkSaved(app.doc);
      if (!loaded) {  // steps there are, but no scenario
        test::EditDocument(app.doc, [](ScenarioRecords& d) { d.header.Set(header::Selection, 3); },
                           "Scenario data: Selection");
      }
      p.run(app);
      for (std::size_t i = 1; i < 4 && i < console.KeysUsed(); ++i)
        EXPECT_TRUE(console.ScreenAtKey(i).SameView(console.ScreenAtKey(0))) << p.name << ", key " << i;
      EXPECT_EQ(console.Beeps(), 0) << p.name;
      EXPECT_EQ(test::Records(app.doc).header.Get(header::Selection), loaded ? 0u : 3u) << p.name;
    }
  }
}

}  // namespace
}  // namespace scn
