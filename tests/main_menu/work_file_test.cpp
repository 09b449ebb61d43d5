// The work-file line on row 24: "NONE", or the work file, never past column 79.
#include <gtest/gtest.h>

#include <string>

#include "main_menu/command_loop.h"
#include "main_menu/main_screen.h"
#include "support/document_edits.h"
#include "support/journey.h"
#include "support/map_files.h"
#include "support/screen_text.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::TextAt;

// Checks how the work-file field, columns 23 to 79 of row 24, is filled, shortened and cleared.
// The fixture draws the start-up screen straight into the app's screen, and its helper sets the
// document's state before redrawing the line, so no keys are needed. The last test instead runs
// the whole program with a start file that does not exist.
class WorkFileLine : public ::testing::Test {
 protected:
  void SetUp() override { DrawStartupScreen(app.screen); }
  // Status 0 marks the document as loaded; any other value marks it as not loaded, even though the
  // name is still set.
  void Show(int load_status, const std::string& file_name) {
    test::SetLoaded(app.doc, load_status == 0);
    test::SetFileName(app.doc, file_name);
    ShowWorkFile(app);
  }
  ScriptedConsole console;
  App app{console};
};

TEST_F(WorkFileLine, AShorterPathAfterALongerOneLeavesNothingOfIt) {
  Show(0, "/home/user/scenarios/a_rather_long_name.scn");
  Show(0, "/tmp/b.scn");
  // 10 characters of path plus 47 blanks make up the 57 cells of the field.
  EXPECT_EQ(TextAt(app.screen, 23, 24, 57), "/tmp/b.scn" + std::string(47, ' '));
  EXPECT_TRUE(test::AttrRun(app.screen, 23, 24, 57, 0x1F));
  Show(1, "/tmp/b.scn");
  EXPECT_EQ(TextAt(app.screen, 23, 24, 57), "NONE" + std::string(53, ' '));
}

TEST_F(WorkFileLine, ALongPathKeepsItsEndAndStaysInsideTheFrame) {
  // 1 + 70 + 13 = 84 characters, 27 more than fit.
  const std::string path = "/" + std::string(70, 'd') + "/campaign.scn";
  Show(0, path);
  const std::string shown = TextAt(app.screen, 23, 24, 57);
  EXPECT_EQ(shown.substr(0, 3), "...");
  EXPECT_EQ(shown.substr(57 - 13), "/campaign.scn");
  EXPECT_EQ(app.screen.ReadCharAt(80, 24), 186) << "the frame is untouched";
  Show(0, std::string(57, 'x'));
  EXPECT_EQ(TextAt(app.screen, 23, 24, 57), std::string(57, 'x')) << "57 characters fit whole";
}

TEST(WorkFileAtStart, AStartFileThatCannotBeLoadedLeavesNoneUnderItsBox) {
  test::TempDir dir;
  const test::ScopedCurrentDir in_dir(dir.path());
  // The program has to end within these two keys; key 0 is awaited while the error box is up.
  ScriptedConsole console{key::Esc, key::Esc};
  App app{console};
  RunProgram(app, "MISSING.SCN");
  const TextScreen& box_shown = console.ScreenAtKey(0);
  ASSERT_NE(test::ScreenText(box_shown).find("Cannot load the scenario file"), std::string::npos);
  EXPECT_EQ(TextAt(box_shown, 3, 24, 24), "Scenario workfile : NONE");
}

}  // namespace
}  // namespace scn
