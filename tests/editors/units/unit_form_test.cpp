/*
 * Drives the unit form with scripted keys and checks the stored unit record, the screens presented
 * on the way and the count of beeps. Most tests build a journey, change unit 1 if they need other
 * stored values, run it, and then look back at the screen that stood when a given key was asked
 * for. Keys and screens share one count, so expected positions are worked out from the number of
 * keys typed before them. A field id is one more than the Downs needed to reach it from the first
 * field, which lies on row 33. The last test calls the help hook directly, without the form.
 */
#include "editors/units/unit_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/document_edits.h"
#include "support/screen_text.h"
#include "editors/units/unit_fixture.h"
#include "editors/units/unit_editor.h"

namespace scn {
namespace {

using test::TextAt;
using test::UnitJourney;

// Colour of the field under the cursor; a field without the cursor shows Attr(14, 1) instead, so
// the background alone tells the two apart.
constexpr std::uint8_t kActiveField = Attr(14, 0);

// A journey into the unit form of unit 1: F1, then the keys, then Esc out of the editor.
struct FormJourney : UnitJourney {
  // The closing Esc belongs to the editor, so the keys passed in must themselves leave the form,
  // with Esc or F10.
  explicit FormJourney(std::vector<KeyCode> keys) : UnitJourney(1) {
    console.Add({key::F1});
    for (KeyCode k : keys) console.Add({k});
    console.Add({key::Esc});
  }
  void Run() {
    EditUnitData(app);
    // A key left over means the form or the editor closed earlier than the script planned, and
    // screen indexes counted from the keys could then point at the wrong moment.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
  // The screen when the form asked for its (form_key)th key, counted from 0.
  const TextScreen& AtFormKey(std::size_t form_key) const { return console.ScreenAtKey(form_key + 1); }
  const UnitRecord& Unit() const { return test::Records(app.doc).Unit(1); }
};

std::vector<KeyCode> Keys(std::initializer_list<std::vector<KeyCode>> parts) {
  std::vector<KeyCode> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
// A negative n would turn into a huge size; callers pass fixed counts or id - 1 with ids from 1
// up.
std::vector<KeyCode> Repeat(KeyCode k, int n) { return std::vector<KeyCode>(static_cast<std::size_t>(n), k); }
std::vector<KeyCode> Text(const std::string& t) { return {t.begin(), t.end()}; }

// The row of the field that holds the cursor, or 0.
int ActiveRow(const TextScreen& s) {
  // Every field starts at column 70, so testing that one cell per row is enough to find the active
  // one.
  for (int row = 3; row <= 49; ++row)
    if (s.ReadAttrAt(70, row) == kActiveField) return row;
  return 0;
}

TEST(UnitForm, ValueTypedIntoExperienceBarIsStoredOnLeavingTheField) {
  // Four Downs lead from row 33 to row 37. The Down after the digits is what stores the value,
  // since Esc would drop it.
  FormJourney j(Keys({Repeat(key::Down, 4), Text("200"), {key::Down, key::Esc}}));
  j.Run();
  EXPECT_EQ(j.Unit().Get(unit::ExperienceBar), 200u);
  EXPECT_EQ(TextAt(j.console.LastPresented(), 70, 37, 7), "200    ");  // the panel shows it
}

TEST(UnitForm, EscDropsOnlyTheFieldUnderTheCursor) {
  FormJourney j(Keys({Text("7"), {key::Down}, Text("12"), {key::Esc}}));
  const UnitRecord before = j.Unit();
  j.Run();
  // Comparing whole records also proves that the abandoned 12 reached neither its own field nor
  // another one.
  UnitRecord want = before;
  want.Set(unit::NameSelector, 7);
  EXPECT_EQ(j.Unit(), want);
}

TEST(UnitForm, F10AtOnceChangesNothing) {
  // No Esc for the form here: F10 has to close it, or the journey's own Esc would be spent on the
  // form instead of the editor.
  FormJourney j({key::F10});
  test::Records(j.app.doc).Unit(1) = test::DistinctBytesUnit();
  // Opening the editor repairs a deployed unit's position beyond column 44 or row 39, which would
  // alter the record before the form is even reached.
  test::Records(j.app.doc).Unit(1).Set(unit::UnitDeployed, 2);  // a position on the map stays as it is
  test::Records(j.app.doc).Unit(1).Set(unit::HexPositionX, 3);
  test::Records(j.app.doc).Unit(1).Set(unit::HexPositionY, 4);
  const UnitRecord before = j.Unit();
  j.Run();
  EXPECT_EQ(j.Unit(), before);
}

TEST(UnitForm, FieldsLieOverThePanelValuesAndStartOnNameSelecter) {
  FormJourney j({key::Esc});
  test::Records(j.app.doc).Unit(1) = test::DistinctBytesUnit();
  j.Run();
  const TextScreen& s = j.AtFormKey(0);
  EXPECT_EQ(ActiveRow(s), 33);
  EXPECT_EQ(TextAt(s, 70, 33, 3), "4\xFA\xFA");        // NameSelector = 4
  EXPECT_EQ(TextAt(s, 70, 34, 5), "7193\xFA");         // NameEntry = 25 | 28 << 8
  EXPECT_EQ(TextAt(s, 70, 5, 1), "1");               // Player = 103: first digit only
  EXPECT_EQ(s.ReadAttrAt(70, 5), Attr(14, 1));
  EXPECT_EQ(TextAt(s, 70, 2, 1), "(");               // row 2 has no field
}

// Screen n is the one after n keys, so it shows field n + 1 until the ring closes. Screen 46 is id
// 47 on row 32, and the 47th Down brings id 1 back on screen 47.
TEST(UnitForm, NeighboursFormOneRing) {
  // From Name selecter: Down 47 times round the ring, then Up back over the join.
  FormJourney j(Keys({Repeat(key::Down, 47), {key::Up, key::Enter, key::ShiftTab, key::ShiftTab},
                      {key::Esc}}));
  j.Run();
  struct Step {
    std::size_t form_key;
    int row;
  };
  const Step steps[] = {
      {0, 33},   // id 1
      {15, 48},  // id 16, FTR destoyed
      {16, 49},  // id 17, TB & ATP destoyed
      {17, 3},   // id 18: Down from row 49 continues at Unit number
      {31, 17},  // id 32
      {32, 18},  // id 33
      {46, 32},  // id 47, the last Unknown
      {47, 33},  // Down from row 32 continues at Name selecter
      {48, 32},  // Up from id 1 goes to id 47
      {49, 33},  // Enter: right neighbour
      {50, 32},  // Shift-Tab: left neighbour
      {51, 31},
  };
  for (const Step& s : steps) EXPECT_EQ(ActiveRow(j.AtFormKey(s.form_key)), s.row) << s.form_key;
}

// The number of cells of the field that holds the cursor: its picture's width.
int ActiveWidth(const TextScreen& s, int row) {
  // Counts to the right from column 70 and stops at the first cell in another colour, so the width
  // is that of the field's picture and not of the digits in it.
  int width = 0;
  while (s.ReadAttrAt(70 + width, row) == kActiveField) ++width;
  return width;
}

TEST(UnitForm, EveryFieldHasItsRowAndPictureWidthInRingOrder) {
  const int rows[] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                      49, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                      18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  const int widths[] = {3, 5, 2, 5, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 1, 2, 1, 5, 5,
                        3, 3, 5, 5, 3, 3, 1, 2, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  // 46 Downs give 47 screens, one for each field, the last being the screen on which Esc is asked
  // for.
  FormJourney j(Keys({Repeat(key::Down, 46), {key::Esc}}));
  j.Run();
  for (std::size_t id = 0; id < std::size(rows); ++id) {
    const TextScreen& s = j.AtFormKey(id);
    EXPECT_EQ(ActiveRow(s), rows[id]) << "field " << id + 1;
    EXPECT_EQ(ActiveWidth(s, rows[id]), widths[id]) << "field " << id + 1;
  }
}

TEST(UnitForm, NarrowRangesRefuseTheValueAboveTheirTop) {
  struct Case {
    int id;
    std::string too_big, top;
    const RecordField& field;
  };
  const Case cases[] = {
      {20, "7", "6", unit::Player},          {21, "32", "31", unit::Country},
      {31, "3", "2", unit::UnitDeployed},    {32, "16", "15", unit::UnitDirection},
  };
  for (const Case& c : cases) {
    // The value above the top is refused; Esc puts the stored 0 back; the top itself is kept.
    FormJourney j(Keys({Repeat(key::Down, c.id - 1), Text(c.too_big), {key::Down, key::Esc},
                        Text(c.top), {key::Down, key::Esc}}));
    j.Run();
    // For id 20 and "7": 19 Downs are keys 0 to 18, the digit is key 19, the refused Down is key
    // 20, and the message waits for key 21, which is 20 + 1.
    const std::size_t message_key = static_cast<std::size_t>(c.id) + c.too_big.size();
    EXPECT_NE(test::RowText(j.AtFormKey(message_key), 24)
                  .find("Error value must be in the range 0 to " + c.top + " - press any key"),
              std::string::npos)
        << c.field.name;
    EXPECT_EQ(j.console.Beeps(), 1) << c.field.name;
    EXPECT_EQ(j.Unit().Get(c.field), static_cast<unsigned>(std::stoi(c.top))) << c.field.name;
  }
}

TEST(UnitForm, LeaderIndexAcceptsSixtyFiveAndRefusesSixtySix) {
  // Keys 0 and 1 reach row 35, 2 and 3 type 66, 4 is the refused Down and 5 the Esc that answers
  // the message. Screen 6 is therefore still on row 35; after 65 and an accepted Down, screen 9 is
  // on row 36.
  FormJourney j(Keys({Repeat(key::Down, 2), Text("66"), {key::Down, key::Esc}, Text("65"),
                      {key::Down, key::Esc}}));
  j.Run();
  EXPECT_EQ(j.Unit().Get(unit::LeaderIndex), 65u);
  EXPECT_EQ(j.console.Beeps(), 1);
  // The message waits for the key after the refused Down; Esc puts the stored 0 back.
  EXPECT_NE(test::RowText(j.AtFormKey(5), 24).find(
                "Error value must be in the range 0 to 65 - press any key & correct"),
            std::string::npos);
  EXPECT_EQ(ActiveRow(j.AtFormKey(6)), 35);
  EXPECT_EQ(ActiveRow(j.AtFormKey(9)), 36);
}

TEST(UnitForm, StrengthFieldsRefuseZeroAndSixteenButAcceptAnEmptyField) {
  struct Case {
    int downs;
    const RecordField& field;
  };
  for (const Case& c : {Case{7, unit::TotalStrength}, Case{8, unit::CurrentStrength}}) {
    for (const std::string typed : {"0", "16"}) {
      // The first Esc answers the message, the second leaves the form.
      FormJourney j(Keys({Repeat(key::Down, c.downs), Text(typed), {key::Down, key::Esc, key::Esc}}));
      test::Records(j.app.doc).Unit(1).Set(c.field, 0);
      j.Run();
      // For a typed 0 the beep is the only sign of the refusal, because the stored value is 0
      // either way.
      EXPECT_EQ(j.console.Beeps(), 1) << c.field.name << " " << typed;
      EXPECT_EQ(j.Unit().Get(c.field), 0u);
    }
    // A stored 9 emptied with Backspace, and a stored 9 cleared with Alt-D: both store 0.
    for (const std::vector<KeyCode>& clear : {std::vector<KeyCode>{key::Backspace}, {key::AltD}}) {
      FormJourney j(Keys({Repeat(key::Down, c.downs), clear, {key::Down, key::Esc}}));
      test::Records(j.app.doc).Unit(1).Set(c.field, 9);
      j.Run();
      EXPECT_EQ(j.console.Beeps(), 0) << c.field.name;
      EXPECT_EQ(j.Unit().Get(c.field), 0u);
    }
  }
}

TEST(UnitForm, F2OpensThePageOfTheFieldAndGivesTheFormBackUnchanged) {
  struct Case {
    int id;
    std::string title;
    int top;
  };
  // Each title is paired with the row it appears on; id 30 has no page and is tested separately
  // below.
  const Case cases[] = {
      {1, " Name Selecter ", 3},        {2, " Name entry ", 7},
      {3, " Leader Index ", 7},         {4, " Experinice Level ", 7},
      {5, " Experince bar ", 7},        {6, " Arrrive as reinforcements ", 7},
      {7, " Entrenchment ", 7},         {8, " Total strenght ", 7},
      {9, " Current strenght ", 7},     {10, " XX destroyed ", 7},
      {17, " XX destroyed ", 7},        {18, " Unit/player number ", 7},
      {19, " Unit/player number ", 7},  {20, " Player ", 7},
      {21, " Country ", 4},             {22, " Side ", 7},
      {23, " Unit code ", 7},           {24, " Unit apperence ", 7},
      {25, " Movement ", 7},            {26, " Dobbelt ammo ", 7},
      {27, " Unit mount code ", 7},     {28, " Transporter type ", 7},
      {29, " Transporter fuel ", 7},    {31, " Unit deployed ", 7},
      {32, " Unit direction ", 7},      {33, " Unknown ", 7},
      {47, " Unknown ", 7},
  };
  for (const Case& c : cases) {
    const std::size_t before_f2 = static_cast<std::size_t>(c.id - 1);
    // The second F2 is pressed while the page is open. It must neither close the page nor stack
    // another, so that one Esc returns to the form and the next leaves it.
    FormJourney j(Keys({Repeat(key::Down, c.id - 1), {key::F2, key::F2, key::Esc, key::Esc}}));
    j.Run();
    const TextScreen& page = j.AtFormKey(before_f2 + 1);
    // Titles are centred on column 40: the 15 cells of " Name Selecter " start at 40 - 7 = 33.
    const int at = 40 - static_cast<int>(c.title.size()) / 2;
    EXPECT_EQ(TextAt(page, at, c.top, static_cast<int>(c.title.size())), c.title) << c.id;
    // Three keys after the screen before F2 (F2, F2, Esc) the form must look exactly as it did.
    EXPECT_TRUE(j.AtFormKey(before_f2 + 3).SameView(j.AtFormKey(before_f2))) << c.id;
    EXPECT_EQ(j.console.Beeps(), 0) << c.id;
  }
}

TEST(UnitForm, F2OnLeadersUnknownShowsNothingAndStaysOnTheField) {
  // 29 Downs reach id 30 on row 15, and screen 30 is the first one after F2.
  FormJourney j(Keys({Repeat(key::Down, 29), {key::F2, key::Esc}}));
  j.Run();
  EXPECT_TRUE(j.AtFormKey(30).SameView(j.AtFormKey(29)));
  EXPECT_EQ(ActiveRow(j.AtFormKey(30)), 15);
  EXPECT_EQ(j.console.Beeps(), 0);
}

TEST(UnitForm, HookPassesOtherKeysAndConsumesF2) {
  // The one Esc is there to be left unread: a used key would mean the hook had opened a page and
  // waited.
  ScriptedConsole console{key::Esc};
  UiContext ui(console);
  ui.screen.SetLines50();
  KeyCode k = key::Enter;
  UnitFieldHelpHook(ui, k, 5);
  EXPECT_EQ(k, key::Enter);
  EXPECT_EQ(console.KeysUsed(), 0u);
  // Even for field 30, which has no page, F2 is turned into key::None so that the caller does not
  // act on it as well.
  k = key::F2;
  UnitFieldHelpHook(ui, k, 30);
  EXPECT_EQ(k, key::None);
  EXPECT_EQ(console.KeysUsed(), 0u);
}

}  // namespace
}  // namespace scn
