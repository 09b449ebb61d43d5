/*
 * Checks the map preview by its results: a test writes a generated map file into a temp directory,
 * draws the preview into a screen buffer and reads back glyphs, colours and legend texts. The
 * fixture loads the document, names the map and draws the frame before any test body runs, and
 * that order matters because hexes without a tile must keep the frame's fill. Two groups without
 * the fixture cover the steps before drawing: finding the file on disk from a name, and cutting
 * that name out of its field in the record.
 */
#include "editors/hex_map/map_preview.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/document_edits.h"
#include "support/map_files.h"
#include "support/screen_text.h"
#include "files/map_file_lookup.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

namespace fs = std::filesystem;
using test::TextAt;

// Must equal the colours the fixture gives DrawBox, since hexes that get no terrain are compared
// with it.
constexpr std::uint8_t kFill = Attr(15, 1);

// The preview over a generated map file, run inside a temp directory as the game's world.
class MapPreviewTest : public ::testing::Test {
 protected:
  MapPreviewTest() : cwd_(dir_.path()), app_(console_) {
    test::SetLoaded(app_.doc);
    SetName("TEST.MAP");
    // The legends reach row 48 and one test compares rows up to 50, so the 50-line screen is set
    // before anything is drawn.
    app_.screen.SetLines50();
    // Inside this border lie columns 4 to 48 and rows 4 to 43, exactly the room for 45 by 40
    // hexes.
    app_.screen.DrawBox(3, 3, 49, 44, 15, 1, 1);
  }
  void SetName(const std::string& name) { test::SetMapFileName(test::Records(app_.doc).general_map.Ptr(generalmap::MapFileName), name); }
  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    test::WriteFile(dir_.path() / relative, bytes);
  }
  // Returns the live screen, not a copy, so a test that needs the earlier state must copy
  // app_.screen before it calls this.
  const TextScreen& Draw(bool legend) {
    DrawMapPreview(app_, legend);
    return app_.screen;
  }
  Cell Hex(int x, int y) const { return app_.screen.At(HexScreenColumn(x), HexScreenRow(y)); }

  // Members are built in this order and destroyed in reverse: the directory has to exist before
  // cwd_ enters it, and console_ before app_ is given it.
  test::TempDir dir_;
  test::ScopedCurrentDir cwd_;
  ScriptedConsole console_;
  App app_;
};

// 1800 is 45 * 40, one byte per hex. The codes start again at 0 after 255, and 1800 = 7 * 256 + 8,
// so each code occurs at least seven times.
std::vector<std::uint8_t> AllCodes() {
  std::vector<std::uint8_t> terrain(1800);
  for (std::size_t k = 0; k < terrain.size(); ++k) terrain[k] = static_cast<std::uint8_t>(k % 256);
  return terrain;
}

// The terrain glyphs as the user knows them; every other code leaves the frame's fill.
Cell ExpectedCell(int code) {
  struct Row {
    char ch;
    int background;
  };
  // Indexed by terrain code 0 to 16. Codes 9, 10, 13 and 15 are blanks on background 1, so on
  // screen they equal the fill.
  static constexpr Row kTable[17] = {{' ', 2}, {'o', 2}, {'=', 2}, {' ', 6}, {' ', 2}, {'+', 6},
                                     {'+', 6}, {' ', 3}, {'\xB0', 1}, {' ', 1}, {' ', 1}, {'x', 2},
                                     {'*', 2}, {' ', 1}, {' ', 2}, {' ', 1}, {' ', 2}};
  if (code > 16) return Cell{' ', kFill};
  // Where char is signed, '\xB0' is negative; the cast brings it back to the screen code 176.
  return Cell{static_cast<std::uint8_t>(kTable[code].ch), Attr(15, kTable[code].background)};
}

TEST_F(MapPreviewTest, EveryTerrainCodeGivesItsGlyphInRowsOf45WhateverThePlayField) {
  // The header says 30 by 20, but the terrain still comes in rows of 45. Tile 45 belongs at hex
  // (1,2); a row width taken from the header would put it at (16,2).
  Write("TEST.MAP", test::MapFileBytes(30, 20, AllCodes()));
  const TextScreen& s = Draw(true);
  EXPECT_EQ(TextAt(s, 3, 2, 20), "Play field : (30,20)");
  EXPECT_TRUE(test::AttrRun(s, 3, 2, 20, kFill));
  for (int k = 0; k < 1800; ++k) {
    const int x = k % 45 + 1, y = k / 45 + 1;
    EXPECT_EQ(Hex(x, y), ExpectedCell(k % 256)) << "terrain code " << k % 256 << " at hex " << x << "," << y;
  }
  EXPECT_EQ(s.ReadCharAt(3, 3), 218) << "the frame is not drawn over";
  EXPECT_EQ(s.ReadCharAt(49, 44), 217);
}

TEST_F(MapPreviewTest, LegendsWithTheEditorAndNoneForTheUnitEditor) {
  Write("TEST.MAP", test::MapFileBytes(45, 40, AllCodes()));
  // Copied before Draw, because s refers to app_.screen itself; the copy is the starting screen of
  // the second App below.
  TextScreen before = app_.screen;
  const TextScreen& s = Draw(true);
  EXPECT_EQ(TextAt(s, 3, 45, 8), "o : City");
  EXPECT_EQ(TextAt(s, 3, 46, 8), "* : Port");
  EXPECT_EQ(TextAt(s, 3, 47, 12), "= : Airfield");
  EXPECT_EQ(TextAt(s, 3, 48, 17), "+ : Hill/Mountian");
  EXPECT_TRUE(test::AttrRun(s, 3, 48, 17, kFill));
  const std::uint8_t mark_colours[] = {Attr(14, 0), Attr(4, 0), Attr(15, 0), Attr(15, 7)};
  const char* mark_texts[] = {": Victory Hex", ": Supply Hex", ": Ownership Hex", ": Deployment Hex"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.ReadCharAt(32, 45 + i), 0xFE);
    EXPECT_EQ(s.ReadAttrAt(32, 45 + i), mark_colours[i]);
    EXPECT_EQ(TextAt(s, 34, 45 + i, static_cast<int>(std::strlen(mark_texts[i]))), mark_texts[i]);
  }

  // The copied document names the same map file, and the copied screen has no legends yet, so a
  // legend line written with the flag off would show up in rows 45 to 50.
  App unit_editor(console_);
  unit_editor.doc = app_.doc;
  unit_editor.screen = before;
  DrawMapPreview(unit_editor, false);
  for (int row = 45; row <= 50; ++row)
    EXPECT_EQ(test::RowText(unit_editor.screen, row), test::RowText(before, row)) << "row " << row;
  EXPECT_EQ(TextAt(unit_editor.screen, 3, 2, 20), "Play field : (45,40)");
  // Hex (2,1) is tile 1 and holds code 1, so the terrain is drawn even when the legends are not.
  EXPECT_EQ(unit_editor.screen.At(HexScreenColumn(2), HexScreenRow(1)), ExpectedCell(1));
}

TEST_F(MapPreviewTest, NoFileDrawsOnlyTheMarkLegend) {
  for (const std::string name : {"", "NOWHERE.MAP"}) {
    SetName(name);
    // With this folder present, an empty name joined to it would lead to the folder itself, which
    // must not be taken for a map.
    fs::create_directories(dir_.path() / "SCENARIO");
    // The mark legend goes in below row 44, so rows 1 to 44 must match this copy on both passes.
    TextScreen expected = app_.screen;
    const TextScreen& s = Draw(true);
    EXPECT_EQ(TextAt(s, 32, 45, 15), "\xFE : Victory Hex");
    EXPECT_EQ(TextAt(s, 3, 45, 8), "        ") << "no terrain legend without a map";
    for (int row = 1; row <= 44; ++row) EXPECT_EQ(test::RowText(s, row), test::RowText(expected, row)) << name;
  }
}

TEST_F(MapPreviewTest, AShortFileDrawsTheTilesReadWholeAndTheRestStaysInTheFill) {
  std::vector<std::uint8_t> bytes = test::MapFileBytes(45, 40, std::vector<std::uint8_t>(1800, 1));
  // The size is 10 + 350 + 3 = 363 bytes. After the 45 tiles of row 1, tile 50 falls at hex (5,2)
  // and the torn one would be (6,2).
  bytes.resize(10 + 7 * 50 + 3);  // 50 whole tiles and the first bytes of the 51st
  Write("TEST.MAP", bytes);
  const TextScreen& s = Draw(true);
  EXPECT_EQ(TextAt(s, 3, 2, 20), "Play field : (45,40)");
  EXPECT_EQ(Hex(45, 1), ExpectedCell(1));
  EXPECT_EQ(Hex(5, 2), ExpectedCell(1));
  EXPECT_EQ(Hex(6, 2), (Cell{' ', kFill})) << "the torn tile is not drawn";
  EXPECT_EQ(Hex(45, 40), (Cell{' ', kFill}));
}

TEST_F(MapPreviewTest, AFileShorterThanItsHeaderShowsNoPlayFieldAndNoTerrain) {
  // 9 is one byte less than the header needs. With the legends off as well, the whole view must
  // stay unchanged.
  for (const std::size_t size : {0u, 9u}) {
    std::vector<std::uint8_t> bytes = test::MapFileBytes(45, 40, {});
    bytes.resize(size);
    Write("TEST.MAP", bytes);
    TextScreen expected = app_.screen;
    const TextScreen& s = Draw(false);
    EXPECT_TRUE(s.SameView(expected)) << size << " bytes";
  }
}

TEST_F(MapPreviewTest, ALongerFileIsReadOnlyAsFarAsTheLastTile) {
  std::vector<std::uint8_t> bytes = test::MapFileBytes(45, 40, AllCodes());
  ASSERT_EQ(bytes.size(), kMapFileReadSize);
  // A 10-byte header and 1800 tiles of 7 bytes: 10 + 12600.
  ASSERT_EQ(kMapFileReadSize, 12610u);
  bytes.insert(bytes.end(), 5000, 1);
  Write("TEST.MAP", bytes);
  const auto contents = ReadMapFile(dir_.path() / "TEST.MAP");
  ASSERT_TRUE(contents);
  EXPECT_EQ(contents->terrain.size(), 1800u);
  const TextScreen& s = Draw(false);
  // 1799 - 7 * 256 = 7, so the last hex shows a blank on background 3.
  EXPECT_EQ(Hex(45, 40), ExpectedCell(1799 % 256));
  // A 41st row of hexes would fall on the frame's bottom edge, whose line character 196 must
  // survive.
  EXPECT_EQ(s.ReadCharAt(HexScreenColumn(1), HexScreenRow(41)), 196) << "nothing drawn below the map";
}

TEST_F(MapPreviewTest, TheCopyUnderScenarioIsTheOneDrawn) {
  Write("TEST.MAP", test::MapFileBytes(11, 11, std::vector<std::uint8_t>(1800, 1)));
  // Size and terrain code both differ from the other copy, so the checks tell which file the
  // header and the tiles came from.
  Write("SCENARIO/TEST.MAP", test::MapFileBytes(22, 22, std::vector<std::uint8_t>(1800, 2)));
  const TextScreen& s = Draw(false);
  EXPECT_EQ(TextAt(s, 3, 2, 20), "Play field : (22,22)");
  EXPECT_EQ(Hex(1, 1), ExpectedCell(2));
}

TEST_F(MapPreviewTest, AScenarioFromAnotherFolderFindsTheMapBesideIt) {
  // Neither the working directory nor a SCENARIO folder directly under it holds this map; the path
  // of the scenario file is what leads to it.
  Write("game/SCENARIO/X.SCN", {0});
  Write("game/SCENARIO/TEST.MAP", test::MapFileBytes(33, 33, std::vector<std::uint8_t>(1800, 5)));
  test::SetFileName(app_.doc, "game/SCENARIO/X.SCN");
  const TextScreen& s = Draw(false);
  EXPECT_EQ(TextAt(s, 3, 2, 20), "Play field : (33,33)");
  EXPECT_EQ(Hex(1, 1), ExpectedCell(5));
}

// Finding the map file: cases of what lies on disk and what the record names.
TEST(FindMapFile, NamesAreMatchedPartByPartIgnoringCaseAndScenarioWins) {
  struct Case {
    std::vector<std::string> files;     // created, with their directories
    std::vector<std::string> directories;
    std::string name;
    std::string expected;  // relative to the base; empty when nothing is found
  };
  // Backslashes separate the parts of a name. An exact match beats one that differs in case, and
  // when neither is exact the capital spelling is expected. A directory does not count as a map,
  // and one called A.MAP under SCENARIO does not hide the file in the base. The rows with
  // map01.map beside MAP01.MAP need a file system that tells case apart.
  const Case cases[] = {
      {{"MAP01.MAP"}, {}, "MAP01.MAP", "MAP01.MAP"},
      {{"SCENARIO/MAP01.MAP"}, {}, "MAP01.MAP", "SCENARIO/MAP01.MAP"},
      {{"MAP01.MAP", "SCENARIO/MAP01.MAP"}, {}, "MAP01.MAP", "SCENARIO/MAP01.MAP"},
      {{"SCENARIO/MAP01.MAP"}, {}, "map01.map", "SCENARIO/MAP01.MAP"},
      {{"scenario/Map01.Map"}, {}, "MAP01.MAP", "scenario/Map01.Map"},
      {{"maps/east.map"}, {}, "MAPS\\EAST.MAP", "maps/east.map"},
      {{"SCENARIO/maps/east.map"}, {}, ".\\Maps\\East.map", "SCENARIO/maps/east.map"},
      {{"map01.map", "MAP01.MAP"}, {}, "Map01.map", "MAP01.MAP"},
      {{"map01.map", "MAP01.MAP"}, {}, "map01.map", "map01.map"},
      {{"SCENARIO/X.MAP"}, {}, "", ""},
      {{}, {"SCENARIO"}, "SCENARIO", ""},
      {{}, {"A.MAP", "SCENARIO/A.MAP"}, "A.MAP", ""},
      {{"A.MAP"}, {"SCENARIO/A.MAP"}, "a.map", "A.MAP"},
      {{"MAPS"}, {}, "MAPS\\EAST.MAP", ""},
  };
  for (const Case& c : cases) {
    // A new directory for each case, so that files of an earlier row cannot be found.
    test::TempDir dir;
    for (const auto& d : c.directories) fs::create_directories(dir.path() / d);
    for (const auto& f : c.files) test::WriteFile(dir.path() / f, {1, 2, 3});
    const auto found = FindMapFile(dir.path(), c.name);
    if (c.expected.empty()) {
      // The message is evaluated only when the check fails, which is when found holds a path to
      // print.
      EXPECT_FALSE(found) << c.name << " found " << found->string();
    } else {
      ASSERT_TRUE(found) << c.name;
      EXPECT_EQ(found->lexically_relative(dir.path()).lexically_normal().string(), fs::path(c.expected).lexically_normal().string()) << c.name;
    }
  }
}

TEST(MapFileNameOf, StopsAtTheFirstNulAndDropsTrailingBlanks) {
  struct Case {
    std::string field;
    std::string name;
  };
  // The third field is given its length, 8 + 2 + 1 + 2 = 13, or the string would end at the NUL
  // and lose the XX behind it. The fourth has 21 characters and comes back cut to 20, with its
  // leading blanks kept.
  const Case cases[] = {{"EAST.MAP", "EAST.MAP"},
                        {"EAST.MAP   ", "EAST.MAP"},
                        {std::string("EAST.MAP  \0XX", 13), "EAST.MAP"},
                        {"  TWENTY CHARACTERS!!", "  TWENTY CHARACTERS!"},
                        {"", ""}};
  for (const Case& c : cases) {
    GeneralMapRecord record;
    test::SetMapFileName(record.Ptr(generalmap::MapFileName), c.field);
    EXPECT_EQ(MapFileNameOf(record), c.name);
  }
}

}  // namespace
}  // namespace scn
