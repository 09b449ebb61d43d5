#include "editors/general_map/general_map_editor.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/document_edits.h"
#include "editors/editor_journey.h"

namespace scn {
namespace {

using test::EditorJourney;
using test::TextAt;

// Names with blanks and bytes of value 0 inside and at the end; all 140 bytes set.
GeneralMapRecord NamedRecord() {
  GeneralMapRecord r;
  EditorJourney::Fill(r.bytes, 0x21);
  std::memcpy(r.bytes.data(), "EUROPE.MAP\0\0 x\0\0\0\0\0\0", 20);
  std::memcpy(r.bytes.data() + 20, "INTRO 1.TXT  \0\0\0\0\0\0\0", 20);
  r.bytes[40] = 0;
  return r;
}

TEST(GeneralMapEditor, LeavingWithoutTypingKeepsEveryByte) {
  for (const char* keys : {"<F4><F10><Esc>", "<F4><Esc><Esc>", "<F4><Down><Down><Down><Up><F10><Esc>",
                           "<F4><Right><Right><Esc><Esc>"}) {
    EditorJourney j;
    test::Records(j.app.doc).general_map = NamedRecord();
    j.Run(keys);
    EXPECT_EQ(test::Records(j.app.doc).general_map, NamedRecord()) << keys;
  }
}

TEST(GeneralMapEditor, ShowsTheNamesByteForByte) {
  EditorJourney j;
  test::Records(j.app.doc).general_map = NamedRecord();
  j.Run("<F4><Esc><Esc>");
  const TextScreen& s = j.console.ScreenAtKey(1);
  EXPECT_EQ(TextAt(s, 29, 1, 23), " Edit General map data ");
  EXPECT_EQ(TextAt(s, 14, 3, 20), std::string("EUROPE.MAP\0\0 x\0\0\0\0\0\0", 20));
  EXPECT_EQ(TextAt(s, 14, 5, 4), "\xFA\xFA\xFA ");
  EXPECT_EQ(TextAt(s, 3, 20, 18), "If you set \"made\"=");
  EXPECT_EQ(TextAt(s, 36, 4, 23), "Scenario intro TXT file");
  EXPECT_EQ(s.CursorColumn(), 33);  // a full field: the cursor on its last position
}

TEST(GeneralMapEditor, EditsNamesAndMadeBy) {
  EditorJourney j;
  test::Records(j.app.doc).general_map = NamedRecord();
  // Map name: insert mode refuses (full field), overwrite puts N over the first byte. Intro
  // name: cleared by Alt-D and typed anew, shorter. Made by: 1. Down from field 3 wraps to 1.
  j.Run("<F4>X<Ins><Home>N<Down><AltD>NEW.TXT<Down>1<Down><Esc><Esc>");
  GeneralMapRecord expected = NamedRecord();
  expected.bytes[0] = 'N';
  std::memcpy(expected.bytes.data() + 20, "NEW.TXT\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
  expected.bytes[40] = 1;
  EXPECT_EQ(test::Records(j.app.doc).general_map, expected);
  EXPECT_EQ(j.console.Beeps(), 1);
  EXPECT_EQ(j.console.ScreenAtKey(17).CursorRow(), 3);  // the wrap from Made back to Map file
}

TEST(GeneralMapEditor, EscInANameFieldKeepsTheOldName) {
  struct Case {
    const char* keys;
    bool changed;
  };
  for (const Case& c : {Case{"<F4><Ins>Q<Esc><Esc>", false}, Case{"<F4><Ins>Q<Down><Esc><Esc>", true}}) {
    EditorJourney j;
    test::Records(j.app.doc).general_map = NamedRecord();
    j.Run(c.keys);
    GeneralMapRecord expected = NamedRecord();
    if (c.changed) expected.bytes[19] = 'Q';  // overwrite on the last position
    EXPECT_EQ(test::Records(j.app.doc).general_map, expected) << c.keys;
  }
}

}  // namespace
}  // namespace scn
