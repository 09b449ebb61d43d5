#include "editors/players/player_editor.h"

#include <gtest/gtest.h>

#include "support/document_edits.h"
#include "editors/editor_journey.h"

namespace scn {
namespace {

using test::EditorJourney;
using test::TextAt;

PlayerRecord SmallPlayer() {
  PlayerRecord r;
  EditorJourney::Fill(r.bytes, 0x41);  // the reserved bytes keep this pattern
  const std::uint8_t fields[17] = {8, 13, 0, 0, 0, 1, 9, 5, 0x10, 0x00, 0x2C, 0x01, 0, 0, 7, 0, 0};
  std::copy(std::begin(fields), std::end(fields), r.bytes.begin());
  return r;
}

TEST(PlayerEditor, SelectWindowAndItsDeadKeys) {
  EditorJourney j;
  j.Run("<F2><F5><F8><F9>x<Esc><Esc>");
  const TextScreen& s = j.console.ScreenAtKey(1);
  EXPECT_EQ(TextAt(s, 33, 8, 15), " Select Player ");
  EXPECT_EQ(TextAt(s, 34, 17, 12), " ESC : Exit ");
  EXPECT_EQ(TextAt(s, 33, 12, 13), "F4 : Player 4");
  EXPECT_EQ(s.ReadAttrAt(33, 12), Attr(14, 1));
  EXPECT_EQ(TextAt(s, 33, 13, 15), "F5 : Prestige 1");
  EXPECT_EQ(s.ReadAttrAt(33, 13), Attr(7, 1));
  for (std::size_t k = 2; k <= 5; ++k) EXPECT_TRUE(j.console.ScreenAtKey(k).SameView(s)) << k;
  EXPECT_TRUE(j.console.ScreenAtKey(6).SameView(j.console.ScreenAtKey(0)));
}

TEST(PlayerEditor, EditsTheChosenPlayerWithTheShipAirSwap) {
  EditorJourney j;
  for (int p = 1; p <= 4; ++p) test::Records(j.app.doc).Player(p) = SmallPlayer();
  // Player 2: main country 8 -> 20; Up wraps to Side, 0 -> 1; Down wraps back to field 1; then
  // ship (screen row 9) 5 -> 6 and air (row 10) 9 -> 3, kept by F10. F5 in the select window
  // does nothing; Esc closes it.
  j.Run("<F2><F2><BS>20<Up>1<Down><Down><Down><Down><Down><Down><Down><BS>6<Down><BS>3<F10>"
        "<F5><Esc><Esc>");
  PlayerRecord expected = SmallPlayer();
  expected.Set(player::MainCountry, 20);
  expected.Set(player::Side, 1);
  expected.bytes[7] = 6;  // ship
  expected.bytes[6] = 3;  // air
  EXPECT_EQ(test::Records(j.app.doc).Player(2), expected);
  for (int p : {1, 3, 4}) EXPECT_EQ(test::Records(j.app.doc).Player(p), SmallPlayer()) << p;
  // After the form, the select window is back exactly as it was before F2 chose the player.
  const std::size_t f5 = j.console.KeysUsed() - 3;
  EXPECT_TRUE(j.console.ScreenAtKey(f5).SameView(j.console.ScreenAtKey(1)));
}

TEST(PlayerEditor, EscDropsOnlyTheCurrentFieldsEdit) {
  EditorJourney j;
  test::Records(j.app.doc).Player(4) = SmallPlayer();
  j.Run("<F2><F4><Up><Up><Up><Up><Up><BS><BS>99<Down><BS>5<Esc><Esc><Esc>");  // NewUnits 16 -> 99
  PlayerRecord expected = SmallPlayer();
  expected.Set(player::NewUnits, 99);
  EXPECT_EQ(test::Records(j.app.doc).Player(4), expected);
}

TEST(PlayerEditor, FormScreenAndTheShipFieldWithoutTrailingBlank) {
  EditorJourney j;
  test::Records(j.app.doc).Player(1) = SmallPlayer();
  j.Run("<F2><F1><Esc><Esc><Esc>");
  const TextScreen& s = j.console.ScreenAtKey(2);
  EXPECT_EQ(TextAt(s, 31, 1, 18), " Edit Player data ");
  EXPECT_EQ(TextAt(s, 29, 25, 23), " ESC : Exit  F10 : Use ");
  EXPECT_EQ(s.ReadCharAt(1, 19), 0xCC);
  EXPECT_EQ(TextAt(s, 3, 20, 20), "Country repeat it se");
  EXPECT_EQ(TextAt(s, 23, 9, 4), "5\xFA\xFA ");
  EXPECT_EQ(s.ReadAttrAt(26, 9), Attr(15, 1));  // ship: the blank after it is the label's
  EXPECT_EQ(TextAt(s, 23, 10, 4), "9\xFA\xFA ");
  EXPECT_EQ(s.ReadAttrAt(26, 10), Attr(14, 1));  // air: the blank belongs to the field
  EXPECT_EQ(TextAt(s, 23, 11, 5), "16\xFA\xFA\xFA");
}

TEST(PlayerEditor, CountriesListOnF1InTheCountryFieldsOnly) {
  EditorJourney j;
  test::Records(j.app.doc).Player(1) = SmallPlayer();
  // In field 1 a half-typed edit survives the list; F1 in field 6 only beeps.
  j.Run("<F2><F1>2<F1>x<Esc><Down><Down><Down><Down><Down><F1><Esc><Esc><Esc>");
  const TextScreen& list = j.console.ScreenAtKey(4);
  EXPECT_EQ(TextAt(list, 45, 4, 10), " Countrys ");
  EXPECT_EQ(TextAt(list, 45, 21, 12), " ESC : Exit ");
  EXPECT_EQ(TextAt(list, 30, 5, 5), "0=Non");
  EXPECT_EQ(TextAt(list, 48, 5, 9), "16=Poland");
  EXPECT_EQ(TextAt(list, 30, 20, 9), "15=Norway");
  EXPECT_EQ(TextAt(list, 48, 20, 9), "31=Unused");
  EXPECT_EQ(list.ReadAttrAt(30, 5), Attr(14, 1));
  const TextScreen& back = j.console.ScreenAtKey(6);
  EXPECT_TRUE(back.SameView(j.console.ScreenAtKey(3)));
  EXPECT_EQ(TextAt(back, 23, 3, 3), "82\xFA");
  EXPECT_EQ(j.console.Beeps(), 1);
  EXPECT_EQ(j.console.BeepsAtKey(11), 0);  // the F1 in field 6 beeps
  EXPECT_EQ(j.console.BeepsAtKey(12), 1);
  EXPECT_EQ(test::Records(j.app.doc).Player(1).Get(player::MainCountry), 82u);
}

}  // namespace
}  // namespace scn
