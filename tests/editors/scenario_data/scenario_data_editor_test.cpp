#include "editors/scenario_data/scenario_data_editor.h"

#include <gtest/gtest.h>

#include "support/document_edits.h"
#include "editors/editor_journey.h"

namespace scn {
namespace {

using test::EditorJourney;
using test::TextAt;

// A header whose day and month are in range, so every field can be left as it stands.
ScenarioHeader PlayableHeader() {
  ScenarioHeader h;
  const std::uint8_t bytes[22] = {1, 0, 2, 3, 0x2C, 0x01, 1, 2, 15, 0, 6, 0,
                                  44, 0, 10, 12, 14, 1, 2, 3, 4, 1};
  std::copy(std::begin(bytes), std::end(bytes), h.bytes.begin());
  return h;
}

TEST(ScenarioDataEditor, ShowsTheHeaderAndRestoresTheMenu) {
  EditorJourney j;
  test::Records(j.app.doc).header = PlayableHeader();
  j.Run("<F1><Esc><Esc>");
  const TextScreen& s = j.console.ScreenAtKey(1);
  EXPECT_EQ(TextAt(s, 30, 1, 20), " Edit Scenario data ");
  EXPECT_EQ(TextAt(s, 28, 25, 24), " ESC : Exit   F10 : Use ");
  EXPECT_EQ(TextAt(s, 1, 21, 3), "\xCC\xCD\xCD");
  EXPECT_EQ(s.ReadCharAt(80, 21), 0xB9);
  EXPECT_EQ(TextAt(s, 3, 12, 20), "Date year         : ");
  EXPECT_EQ(TextAt(s, 31, 12, 35), "1900+number, roleover to 0 at 63635");
  EXPECT_EQ(TextAt(s, 23, 3, 3), "1\xFA\xFA");    // the current field, yellow on black
  EXPECT_TRUE(test::AttrRun(s, 23, 3, 3, Attr(14, 0)));
  EXPECT_EQ(TextAt(s, 23, 4, 3), "\xFA\xFA\xFA");  // 0 shows as dots only
  EXPECT_EQ(TextAt(s, 23, 7, 5), "300\xFA\xFA");
  EXPECT_TRUE(test::AttrRun(s, 23, 7, 5, Attr(14, 1)));
  EXPECT_EQ(s.ReadAttrAt(26, 3), Attr(15, 1));
  EXPECT_TRUE(j.console.ScreenAtKey(2).SameView(j.console.ScreenAtKey(0)));
  EXPECT_EQ(test::Records(j.app.doc).header, PlayableHeader());
}

TEST(ScenarioDataEditor, StoresLeftFieldsWrapsAndLeavesWithF10) {
  EditorJourney j;
  test::Records(j.app.doc).header = PlayableHeader();
  // Up from field 1 wraps to Ground (field 18); Down from there wraps back to field 1. The name
  // entry becomes 1234; a month of 13 is refused, Esc brings the 6 back, then 7 is kept by F10.
  j.Run("<F1><Up><BS><Down><Down><Down><Down><Down><BS><BS><BS>1234"
        "<Down><Down><Down><Down><BS>13<Down><Esc><BS>7<F10><Esc>");
  ScenarioHeader expected = PlayableHeader();
  expected.Set(header::Ground, 0);
  expected.Set(header::ScenarioNameEntry, 1234);
  expected.Set(header::DateMonth, 7);
  EXPECT_EQ(test::Records(j.app.doc).header, expected);
  EXPECT_EQ(test::MessagesShown(j.console),
            std::vector<std::string>{"Error value must be in the range 0 to 12 - press any key & correct"});
}

TEST(ScenarioDataEditor, EscKeepsLeftFieldsAndDropsTheCurrentOne) {
  EditorJourney j;
  test::Records(j.app.doc).header = PlayableHeader();
  // Year 44 -> 45 is stored by Down; the edit of Brilliant (field 11) is dropped by Esc.
  j.Run("<F1><Down><Down><Down><Down><Down><Down><Down><Down><Down><BS>5<Down><BS>9<Esc><Esc>");
  ScenarioHeader expected = PlayableHeader();
  expected.Set(header::DateYear, 45);
  EXPECT_EQ(test::Records(j.app.doc).header, expected);
}

TEST(ScenarioDataEditor, ADayOutOfRangeBlocksLeavingAndEscKeepsIt) {
  EditorJourney j;
  test::Records(j.app.doc).header = PlayableHeader();
  test::Records(j.app.doc).header.Set(header::DateDay, 400);
  j.Run("<F1><Down><Down><Down><Down><Down><Down><Down><Down>x<F10>x<Esc><Esc>");
  EXPECT_EQ(test::Records(j.app.doc).header.Get(header::DateDay), 400u);
  EXPECT_EQ(test::MessagesShown(j.console).size(), 2u);
  EXPECT_EQ(TextAt(j.console.ScreenAtKey(9), 23, 10, 2), "40");  // only the first digits show
}

TEST(RecordEditors, WithoutAScenarioOnlyTheMustLoadBoxShows) {
  for (const char* keys : {"<F1><Esc><Esc>", "<F2><Esc><Esc>", "<F4><Esc><Esc>"}) {
    EditorJourney j;
    test::SetLoaded(j.app.doc, false);
    const ScenarioRecords before = j.app.doc.Records();
    j.Run(keys);
    const TextScreen& s = j.console.ScreenAtKey(1);
    EXPECT_NE(test::RowText(s, 9).find("You must load a scenario !!"), std::string::npos) << keys;
    EXPECT_EQ(s.ReadCharAt(1, 1), j.console.ScreenAtKey(0).ReadCharAt(1, 1)) << keys;  // no window
    EXPECT_EQ(j.console.KeysUsed(), 3u) << keys;
    EXPECT_EQ(test::Records(j.app.doc).header, before.header);
  }
}

}  // namespace
}  // namespace scn
