// scntool units and scntool map as a user runs them: files in, files out, status and messages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/tool_run.h"
#include "interchange/sheet/unit_sheet.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"

namespace scn {
namespace {

using test::Bytes;
using test::In;
using test::RunTool;

// Gives the text the command should print, worked out in the test's own process. The sheet is
// dereferenced unchecked, so pass only files that ReadUnitSheet accepts.
std::string CsvOf(const Bytes& file) { return UnitSheetCsv(*ReadUnitSheet(file).sheet); }

// Writes the characters as they are, so the CRLF line ends in the sheets reach the tool unchanged.
void WriteText(const test::TempDir& dir, const std::string& name, const std::string& text) {
  test::WriteFile(In(dir, name), Bytes(text.begin(), text.end()));
}

TEST(UnitsCommand, WritesTheSheetAsCsvOrJson) {
  test::TempDir dir;
  const Bytes demo = sample::DemoScenario();
  test::WriteFile(In(dir, "DEMO.SCN"), demo);
  // Without a format option the sheet is CSV, and without -o it goes to standard output.
  const test::ToolRun csv = RunTool(dir, {"units", "DEMO.SCN"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out, CsvOf(demo));
  EXPECT_EQ(RunTool(dir, {"units", "DEMO.SCN", "--csv", "-o", "units.csv"}).status, 0);
  EXPECT_EQ(test::ReadText(In(dir, "units.csv")), CsvOf(demo));
  const test::ToolRun json = RunTool(dir, {"units", "DEMO.SCN", "--json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out, UnitSheetJson(*ReadUnitSheet(demo).sheet));
  // The two formats exclude each other; asking for both fails with the same status 2 as a missing
  // input.
  EXPECT_EQ(RunTool(dir, {"units", "DEMO.SCN", "--csv", "--json"}).status, 2);
  EXPECT_EQ(RunTool(dir, {"units", "MISSING.SCN"}).status, 2);
}

TEST(UnitsCommand, ApplyWritesInPlaceOrToAnotherFile) {
  test::TempDir dir;
  const Bytes demo = sample::DemoScenario();
  test::WriteFile(In(dir, "DEMO.SCN"), demo);
  WriteText(dir, "same.csv", CsvOf(demo));
  // An unchanged sheet leaves the file untouched: the same file (inode) with its time, not
  // only the same bytes, so make, rsync and backups see no change.
  struct stat before {};
  ASSERT_EQ(::stat(In(dir, "DEMO.SCN").c_str(), &before), 0);
  // Moves the file's times far into the past. A rewrite right after creation could fall within the
  // same second and go unnoticed, whereas against this time it shows.
  const timespec long_ago{1000000000, 0};
  const timespec times[2] = {long_ago, long_ago};
  ASSERT_EQ(::utimensat(AT_FDCWD, In(dir, "DEMO.SCN").c_str(), times, 0), 0);
  const test::ToolRun same = RunTool(dir, {"units", "DEMO.SCN", "--apply", "same.csv"});
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.err, "");
  EXPECT_TRUE(test::ReadBytes(In(dir, "DEMO.SCN")) == demo);
  struct stat after {};
  ASSERT_EQ(::stat(In(dir, "DEMO.SCN").c_str(), &after), 0);
  // The two checks catch different ways of writing: a new file renamed over the old one changes
  // the inode, and writing into the existing file changes its modification time.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, long_ago.tv_sec);

  WriteText(dir, "edit.csv", "index,total_strength,experience_level\r\n3,12,300\r\n");
  const test::ToolRun copy = RunTool(dir, {"units", "DEMO.SCN", "--apply", "edit.csv", "-o", "NEW.SCN"});
  EXPECT_EQ(copy.status, 0) << copy.err;
  // The note names the file written, not the one read, and counts fields and units apart: two
  // cells of unit 3 changed.
  EXPECT_EQ(copy.err, "NEW.SCN: note: 2 values changed in 1 unit\n");
  EXPECT_TRUE(test::ReadBytes(In(dir, "DEMO.SCN")) == demo);
  Bytes expected = demo;
  expected[scnfile::UnitOffset(3) + unit::TotalStrength.offset] = 12;
  // 300 is 0x012C, stored low byte first: 0x2C, then 0x01 in the next byte.
  expected[scnfile::UnitOffset(3) + unit::ExperienceLevel.offset] = 0x2C;
  expected[scnfile::UnitOffset(3) + unit::ExperienceLevel.offset + 1] = 0x01;
  EXPECT_TRUE(test::ReadBytes(In(dir, "NEW.SCN")) == expected);

  // Without -o the edit goes into the input file itself, which must end up identical to the copy
  // written before.
  EXPECT_EQ(RunTool(dir, {"units", "DEMO.SCN", "--apply", "edit.csv"}).status, 0);
  EXPECT_TRUE(test::ReadBytes(In(dir, "DEMO.SCN")) == expected);
  // The full list of names shows that writing in place leaves no temporary or backup file behind.
  EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"DEMO.SCN", "NEW.SCN", "edit.csv", "same.csv"}));
}

TEST(UnitsCommand, ABadSheetNamesLineAndColumnExitsWith2AndWritesNothing) {
  test::TempDir dir;
  const Bytes demo = sample::DemoScenario();
  test::WriteFile(In(dir, "DEMO.SCN"), demo);
  WriteText(dir, "bad.csv", "index,total_strength,x\r\n1,5,2\r\n2,16,3\r\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"units", "DEMO.SCN", "--apply", "bad.csv"},
        std::vector<std::string>{"units", "DEMO.SCN", "--apply", "bad.csv", "-o", "NEW.SCN"}}) {
    const test::ToolRun run = RunTool(dir, args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("bad.csv:3: error: column B (total_strength): 16 is outside 1..15"), std::string::npos)
        << run.err;
    // The warning has to appear although the sheet is refused, so that a user sees all remarks in
    // one run.
    EXPECT_NE(run.err.find("bad.csv:2: warning: column C (x): worked out from the unit, not applied"), std::string::npos)
        << run.err;
    EXPECT_TRUE(test::ReadBytes(In(dir, "DEMO.SCN")) == demo);
    // With -o the refusal must come before the output is created, so not even an empty file may be
    // there.
    EXPECT_FALSE(std::filesystem::exists(In(dir, "NEW.SCN")));
  }
}

// A cell's bytes are quoted in the message, never sent to the terminal as they are.
TEST(UnitsCommand, CellBytesReachTheTerminalOnlyEscaped) {
  test::TempDir dir;
  test::WriteFile(In(dir, "DEMO.SCN"), sample::DemoScenario());
  // The cell starts with the escape character and a colour code, which would turn the text red if
  // a terminal received it raw.
  WriteText(dir, "esc.csv", "index,total_strength\r\n1,\x1b[31mred\r\n");
  const test::ToolRun run = RunTool(dir, {"units", "DEMO.SCN", "--apply", "esc.csv"});
  EXPECT_EQ(run.status, 2);
  // The doubled backslash makes the test look for the four visible characters \x1b in the message;
  // the next check makes sure the single raw byte is absent.
  EXPECT_NE(run.err.find("\"\\x1b[31mred\" is not a whole number"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

// Units stored off the map are drawn where the unit editor moves them, or left out where it
// leaves them; the warnings say which.
TEST(MapCommand, SaysWhichUnitsOffTheMapItDrawsWhereTheUnitEditorMovesThem) {
  test::TempDir dir;
  Bytes demo = sample::DemoScenario();
  // Units 0 and 4 get a column off the map and unit_deployed 2, the highest value for which the
  // unit editor still moves a unit. Unit 2 is off the map by its row and has 5, so it is left
  // where it is and not drawn.
  for (const int u : {0, 4}) {
    sample::SetUnitField(demo, u, unit::HexPositionX, 50);
    sample::SetUnitField(demo, u, unit::UnitDeployed, 2);
  }
  sample::SetUnitField(demo, 2, unit::HexPositionY, 70);
  sample::SetUnitField(demo, 2, unit::UnitDeployed, 5);
  test::WriteFile(In(dir, "DEMO.SCN"), demo);
  test::WriteFile(In(dir, "SCENARIO/DEMO.MAP"), sample::DemoMap());
  const test::ToolRun run = RunTool(dir, {"map", "DEMO.SCN", "-o", "demo.svg", "--units"});
  // Units off the map are worth a warning but do not fail the command.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "DEMO.SCN: warning: 2 units stand off the map: drawn where the unit editor moves them, marked as repaired\n"
            "DEMO.SCN: warning: 1 unit stands off the map, where the unit editor leaves it (unit_deployed above 2): "
            "not drawn\n");
  EXPECT_EQ(RunTool(dir, {"map", "DEMO.SCN", "-o", "demo.png"}).err, "") << "no units drawn, none to warn of";
}

TEST(MapCommand, DrawsPngOrSvgByTheNameAndWarnsWithoutTheMapFile) {
  test::TempDir dir;
  test::WriteFile(In(dir, "DEMO.SCN"), sample::DemoScenario());
  // Without its map file: a picture all the same, and a warning.
  const test::ToolRun bare = RunTool(dir, {"map", "DEMO.SCN", "-o", "bare.png"});
  EXPECT_EQ(bare.status, 0);
  EXPECT_NE(bare.err.find("DEMO.SCN: warning: the map file DEMO.MAP is not found; the terrain is missing"),
            std::string::npos)
      << bare.err;
  // Beside the scenario file, as the editor finds it.
  test::WriteFile(In(dir, "SCENARIO/DEMO.MAP"), sample::DemoMap());
  const test::ToolRun png = RunTool(dir, {"map", "DEMO.SCN", "-o", "demo.png", "--units", "--hex-size", "10"});
  EXPECT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(png.err, "");
  const Bytes png_bytes = test::ReadBytes(In(dir, "demo.png"));
  // Stops the test on a file too short for the signature, since the next check reads up to its
  // fourth byte.
  ASSERT_GT(png_bytes.size(), 8u);
  // The first byte of a PNG file is not a letter, so the name is compared from the second byte on.
  EXPECT_EQ(std::string(png_bytes.begin() + 1, png_bytes.begin() + 4), "PNG");
  EXPECT_EQ(RunTool(dir, {"map", "DEMO.SCN", "-o", "demo.svg", "--layout", "even-r", "--no-marks"}).status, 0);
  EXPECT_EQ(test::ReadText(In(dir, "demo.svg")).substr(0, 5), "<?xml");

  struct Bad {
    std::vector<std::string> args;
    // A part of the expected message; the rest of the wording is free to change.
    std::string message;
  } const bad[] = {
      {{"map", "DEMO.SCN", "-o", "demo.jpg"}, "demo.jpg: error: the picture's format follows its name"},
      {{"map", "DEMO.SCN", "-o", "x.png", "--hex-size", "3"}, "--hex-size"},
      {{"map", "DEMO.SCN", "-o", "x.png", "--layout", "odd"}, "--layout"},
      {{"map", "DEMO.SCN"}, "--output"},
      {{"map", "NONE.SCN", "-o", "x.png"}, "NONE.SCN: error: cannot be read"},
  };
  // The scenario and its map are in place by now, so each failure comes from the arguments of its
  // own case.
  for (const Bad& b : bad) {
    const test::ToolRun run = RunTool(dir, b.args);
    EXPECT_EQ(run.status, 2) << b.message;
    EXPECT_NE(run.err.find(b.message), std::string::npos) << run.err;
  }
  // One check after the loop covers all the cases that name x.png, because a picture left by one
  // of them would still be there.
  EXPECT_FALSE(std::filesystem::exists(In(dir, "x.png")));
}

// The picture's text is drawn in its own fonts: a user's font settings, even a broken or empty
// configuration, change no byte of the PNG or the SVG.
TEST(MapCommand, TheUsersFontSettingsChangeNothing) {
  test::TempDir dir;
  test::WriteFile(In(dir, "DEMO.SCN"), sample::DemoScenario());
  test::WriteFile(In(dir, "SCENARIO/DEMO.MAP"), sample::DemoMap());
  // Replaces the sans-serif family by a serif one and asks for full hinting, so letter shapes and
  // their pixels would both differ if the tool followed the user's settings.
  const std::string serif = "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts</dir>"
                            "<alias binding=\"strong\"><family>sans-serif</family><prefer><family>DejaVu Serif</family>"
                            "</prefer></alias><match target=\"font\"><edit name=\"hintstyle\"><const>hintfull</const>"
                            "</edit></match></fontconfig>";
  test::WriteFile(In(dir, "serif.conf"), Bytes(serif.begin(), serif.end()));
  for (const char* picture : {"map.png", "map.svg"}) {
    SCOPED_TRACE(picture);
    ASSERT_EQ(RunTool(dir, {"map", "DEMO.SCN", "-o", picture, "--units"}).status, 0);
    // The runs below write to the same name, so the reference bytes have to be read before them.
    const Bytes plain = test::ReadBytes(In(dir, picture));
    for (const char* settings : {"FONTCONFIG_FILE=serif.conf", "FONTCONFIG_FILE=/nonexistent.conf"}) {
      const test::ToolRun run = RunTool(dir, {"map", "DEMO.SCN", "-o", picture, "--units"}, settings);
      EXPECT_EQ(run.status, 0) << settings;
      // The missing configuration file must not bring a complaint from the font library onto the
      // error output either.
      EXPECT_EQ(run.err, "") << settings;
      EXPECT_TRUE(test::ReadBytes(In(dir, picture)) == plain) << settings;
    }
  }
}

}  // namespace
}  // namespace scn
