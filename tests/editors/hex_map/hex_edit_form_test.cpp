/*
 * Runs the form that edits one hex through the hex map editor and checks the six bytes it leaves
 * in the record, along with the screens on the way. Keys move the cursor to a hex, F1 opens the
 * form, and the form's own keys must end with F10 or Esc before a last Esc leaves the editor.
 * EditAt works on the fixture's document and suits single runs; EditCopyAt works on a copy and
 * suits tables of cases. F10 stores the fields as packed bits, while Esc drops them except for a
 * name entry already left.
 */
#include "editors/hex_map/hex_edit_form.h"

#include <gtest/gtest.h>

#include "support/document_edits.h"
#include "support/screen_text.h"
#include "editors/hex_map/hex_map_fixture.h"
#include "editors/hex_map/hex_map_editor.h"

namespace scn {
namespace {

using test::TextAt;
using Bytes = std::array<std::uint8_t, 6>;

class HexEditFormTest : public test::HexMapJourney {
 protected:
  // Opens the editor, moves to hex (x, y), runs the form with the given keys, leaves.
  void EditAt(int x, int y, std::initializer_list<KeyCode> form_keys) {
    // The cursor starts on hex (1,1), so hex (x, y) takes x - 1 and y - 1 steps.
    Repeat(key::Right, x - 1);
    Repeat(key::Down, y - 1);
    Keys({key::F1});
    // Nothing has run yet, so the number of keys queued so far is the index of the next one. For
    // hex (3,2) that is 2 + 1 + 1 = 4.
    form_start_ = console_.KeysLeft() + console_.KeysUsed();
    Keys(form_keys);
    Keys({key::Esc});
    EditHexMap(app_);
    // A key left over would mean that the form or the editor closed sooner than the script
    // assumes.
    EXPECT_EQ(console_.KeysLeft(), 0u);
  }
  // The same on a fresh run over a copy of the document, for tables of cases: the hex's bytes
  // afterwards; `console` keeps the screens.
  Bytes EditCopyAt(ScriptedConsole& console, int x, int y, const std::vector<KeyCode>& form_keys) {
    App app(console);
    // Cells set in app_ beforehand are carried over, while the edits stay in the copy, so one case
    // cannot disturb the next.
    app.doc = app_.doc;
    for (int i = 1; i < x; ++i) console.Add({key::Right});
    for (int i = 1; i < y; ++i) console.Add({key::Down});
    console.Add({key::F1});
    for (const KeyCode k : form_keys) console.Add({k});
    console.Add({key::Esc});
    EditHexMap(app);
    return test::Records(app.doc).map.At(x, y).bytes;
  }
  // Shows the result of EditAt; edits made through EditCopyAt do not appear here. Within these
  // tests the name hides the type scn::Cell.
  const Bytes& Cell(int x, int y) const { return test::Records(app_.doc).map.At(x, y).bytes; }
  std::size_t form_start_ = 0;  // index of the form's first key
};

TEST_F(HexEditFormTest, F10PacksCountryAndPlayerIntoTheOwnershipByte) {
  EditAt(3, 2, {'3', '1', key::Down, '7', key::F10});
  // The country takes the low five bits and the player the high three: 31 + 7 * 32 = 255.
  EXPECT_EQ(Cell(3, 2), (Bytes{255, 0, 0, 0, 0, 0}));

  const TextScreen& form = At(form_start_);
  EXPECT_EQ(TextAt(form, 63, 8, 2), "\xFA\xFA") << "0 shows as dots";
  EXPECT_EQ(form.ReadAttrAt(63, 8), Attr(14, 0)) << "field 1 active";
  EXPECT_EQ(form.ReadAttrAt(63, 41), Attr(14, 1));
  EXPECT_EQ(TextAt(form, 63, 41, 5), std::string(5, '\xFA'));
  EXPECT_EQ(form.CursorRow(), 8);

  // The last key used is the editor's Esc, so this is the panel after the form has closed.
  const TextScreen& after = At(console_.KeysUsed() - 1);
  EXPECT_EQ(TextAt(after, 63, 8, 2), "31");
  EXPECT_EQ(TextAt(after, 70, 6, 5), "(255)");
  EXPECT_EQ(after.GetCursorShape(), CursorShape::Hidden);
}

// On a hex of zeros every field shows its picture as dots on its panel value cell; the cell
// after it keeps the panel's blank.
TEST_F(HexEditFormTest, TheSeventeenFieldsLieOnThePanelsValueCells) {
  struct Field {
    int column, row, width;
  };
  // In the order Down visits them: country and player, four supply flags, six victory flags, four
  // deployment flags, the name number.
  const Field fields[] = {{63, 8, 2},  {63, 9, 1},  {63, 13, 1}, {63, 14, 1}, {63, 15, 1}, {63, 16, 1},
                          {63, 20, 1}, {63, 21, 1}, {63, 22, 1}, {63, 25, 1}, {63, 26, 1}, {63, 27, 1},
                          {63, 31, 1}, {63, 32, 1}, {63, 33, 1}, {63, 34, 1}, {63, 41, 5}};
  EditAt(1, 1, {key::Esc});
  const TextScreen& form = At(form_start_);
  for (const Field& f : fields) {
    EXPECT_EQ(TextAt(form, f.column, f.row, f.width), std::string(static_cast<std::size_t>(f.width), '\xFA')) << f.row;
    EXPECT_TRUE(test::AttrRun(form, f.column, f.row, f.width, f.row == 8 ? Attr(14, 0) : Attr(14, 1))) << f.row;
    EXPECT_EQ(form.ReadCharAt(f.column + f.width, f.row), ' ') << f.row;
  }
}

// A value past a field's range: the range message names the field's own bounds.
TEST_F(HexEditFormTest, EachFieldRefusesWhatItsBitsCannotHold) {
  struct Case {
    int downs;  // from field 1
    std::vector<KeyCode> typed;
    const char* range;
  };
  const Case cases[] = {{0, {'3', '2'}, "0 to 31"},   {1, {'8'}, "0 to 7"},   {2, {'2'}, "0 to 1"},
                        {6, {'2'}, "0 to 1"},        {9, {'2'}, "0 to 1"},   {15, {'2'}, "0 to 1"},
                        {16, {'6', '5', '5', '3', '6'}, "0 to 65535"}};
  for (const Case& c : cases) {
    std::vector<KeyCode> keys(static_cast<std::size_t>(c.downs), key::Down);
    keys.insert(keys.end(), c.typed.begin(), c.typed.end());
    // F1 has index 0 and F10 index keys.size() + 1, so the message stands when the next key is
    // awaited. For 32 in field 1 that is 4.
    const std::size_t message_key = 1 + keys.size() + 1;  // after F1, the keys and F10
    // The first Esc only dismisses the message; the second leaves the form without storing
    // anything.
    keys.insert(keys.end(), {key::F10, key::Esc, key::Esc});
    ScriptedConsole console;
    EXPECT_EQ(EditCopyAt(console, 1, 1, keys), (Bytes{})) << c.range;
    const std::string expected = std::string("Error value must be in the range ") + c.range + " - press any key & correct";
    EXPECT_NE(test::RowText(console.ScreenAtKey(message_key), 24).find(expected), std::string::npos) << c.range;
  }
}

TEST_F(HexEditFormTest, F10WritesOnlyTheBitsTheFormShows) {
  struct Case {
    Bytes before;
    std::vector<KeyCode> keys;
    Bytes after;
    const char* what;
  };
  std::vector<KeyCode> all_flags_on{key::Down, key::Down};
  // Starts on field 3 and ends on field 17, so country, player and name stay untouched.
  for (int field = 3; field <= 16; ++field) all_flags_on.insert(all_flags_on.end(), {'1', key::Down});
  all_flags_on.push_back(key::F10);
  std::vector<KeyCode> all_cleared{key::AltE, 'y', key::F10};
  // The form's flags are bits 0x0F of byte 1, 0x7E of byte 2 and 0x3C of byte 3. The remaining
  // bits must survive, which is why clearing 0xFF leaves 0x81 and 0xC3.
  const Case cases[] = {
      {{0xE5, 0xF5, 0xFF, 0xFF, 0x34, 0x12}, {key::F10}, {0xE5, 0xF5, 0xFF, 0xFF, 0x34, 0x12}, "no change"},
      {{0x00, 0xF0, 0x81, 0xC3, 0, 0}, all_flags_on, {0x00, 0xFF, 0xFF, 0xFF, 0, 0}, "every flag set"},
      {{0xE5, 0xF5, 0xFF, 0xFF, 0x34, 0x12}, all_cleared, {0, 0xF0, 0x81, 0xC3, 0, 0}, "every field cleared"},
      {{0xE5, 0xF5, 0xFF, 0xFF, 0, 0}, {key::Down, key::Down, key::AltD, key::F10}, {0xE5, 0xF4, 0xFF, 0xFF, 0, 0}, "supply 1 off"},
  };
  for (const Case& c : cases) {
    test::Records(app_.doc).map.At(5, 5).bytes = c.before;
    ScriptedConsole console;
    EXPECT_EQ(EditCopyAt(console, 5, 5, c.keys), c.after) << c.what;
  }
}

TEST_F(HexEditFormTest, EscDropsTheFlagsButKeepsANameEntryLeftWithDown) {
  SetCell(2, 2, {0x08, 0x01, 0x04, 0x04, 0x10, 0x00});
  // Country and player are emptied, then Up twice wraps to the name, where two Backspaces remove
  // the old 16. Down stores 1234, which is 0x04D2 with the low byte first; the ownership byte
  // stays 8 because only F10 would write it.
  EditAt(2, 2, {key::AltD, key::Down, key::AltD, key::Up, key::Up, key::Backspace, key::Backspace,
                '1', '2', '3', '4', key::Down, key::Up, '9', key::Esc});
  EXPECT_EQ(Cell(2, 2), (Bytes{0x08, 0x01, 0x04, 0x04, 0xD2, 0x04})) << "name entry 1234 kept, typed 9 dropped";
}

TEST_F(HexEditFormTest, EscRightAwayLeavesTheCellAsItWas) {
  SetCell(1, 1, {1, 2, 3, 4, 5, 6});
  EditAt(1, 1, {key::Esc});
  EXPECT_EQ(Cell(1, 1), (Bytes{1, 2, 3, 4, 5, 6}));
}

TEST_F(HexEditFormTest, ASupplyOfTwoGivesTheRangeMessageAndKeepsTheCursor) {
  // The x merely dismisses the message and is not typed. Del then removes the 2, so the next Down
  // is let through.
  EditAt(1, 1, {key::Down, key::Down, '2', key::Down, 'x', key::Del, key::Down, key::Esc});
  const TextScreen& message = At(form_start_ + 4);
  EXPECT_EQ(console_.Beeps(), 1);
  EXPECT_NE(test::RowText(message, 24).find("Error value must be in the range 0 to 1 - press any key & correct"),
            std::string::npos);
  EXPECT_TRUE(test::AttrRun(message, 1, 24, 80, Attr(14, 4)));
  const TextScreen& after = At(form_start_ + 5);
  EXPECT_EQ(after.CursorRow(), 13) << "still in the supply field";
  EXPECT_EQ(TextAt(after, 63, 13, 1), "2");
  EXPECT_TRUE(test::RowText(after, 24) == test::RowText(At(form_start_), 24)) << "row 24 came back";
  EXPECT_EQ(At(form_start_ + 7).CursorRow(), 14) << "corrected, the move happens";
  EXPECT_EQ(Cell(1, 1), (Bytes{}));
}

// Left round the whole ring from field 1: 17, 16, ... 2, 1, each getting a value on the way.
TEST_F(HexEditFormTest, TheLeftKeysGoToThePreviousFieldEverywhere) {
  std::vector<KeyCode> keys{key::ShiftTab, '5'};
  // Each key moves into `field` before the 1 is typed, with the two keys taking turns: Ctrl-Left
  // into even fields, Shift-Tab into odd ones.
  for (int field = 16; field >= 3; --field) keys.insert(keys.end(), {field % 2 ? key::ShiftTab : key::CtrlLeft, '1'});
  keys.insert(keys.end(), {key::ShiftTab, '7', key::ShiftTab, '9', key::F10});
  ScriptedConsole console;
  EXPECT_EQ(EditCopyAt(console, 1, 1, keys), (Bytes{9 + 32 * 7, 0x0F, 0x7E, 0x3C, 5, 0}));
}

TEST_F(HexEditFormTest, AHexWhoseLastMarkIsClearedKeepsItsColoursWhileThePanelShowsTheChange) {
  SetCell(2, 1, {8, 0, 0, 0, 0, 0});
  Keys({key::Right, key::F1, key::AltD, key::F10, key::Right, key::Esc});
  EditHexMap(app_);
  const TextScreen& back = At(4);
  EXPECT_EQ(TextAt(back, 63, 8, 2), "0 ");
  EXPECT_EQ(TextAt(back, 70, 6, 3), "(0)");
  // The cursor has moved on to (3,1), so the cell shows itself: still the ownership mark, since
  // the mark pass does not repaint a hex without marks.
  EXPECT_EQ(Hex(At(5), 2, 1), (scn::Cell{0xFE, Attr(15, 0)}));
  EXPECT_EQ(test::Records(app_.doc).map.At(2, 1).bytes[0], 0);
}

}  // namespace
}  // namespace scn
