// File names on the main screen and in the load's error box: a Unicode name shows its own
// letters where code page 437 has them, and is shortened by characters, not bytes.
#include <gtest/gtest.h>

#include <string>

#include "editors/app.h"
#include "main_menu/file_commands.h"
#include "main_menu/main_screen.h"
#include "support/document_edits.h"
#include "support/box_text.h"
#include "support/file_bytes.h"
#include "support/screen_text.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::TextAt;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(FileNameDisplay, TheWorkFileLineShowsAUnicodePathByItsCharacters) {
  ScriptedConsole console;
  App app(console);
  DrawStartupScreen(app.screen);
  test::SetLoaded(app.doc);
  test::SetFileName(app.doc, "/" + Repeat("\xC3\xA9", 52) + ".scn");  // 57 characters, 109 bytes
  ShowWorkFile(app);
  EXPECT_EQ(TextAt(app.screen, 23, 24, 57), "/" + std::string(52, '\x82') + ".scn");
  test::SetFileName(app.doc, "/" + Repeat("\xC3\xA9", 60) + "/x.scn");
  ShowWorkFile(app);
  EXPECT_EQ(TextAt(app.screen, 23, 24, 57), "..." + std::string(48, '\x82') + "/x.scn");
  EXPECT_EQ(app.screen.ReadCharAt(80, 24), 186);
}

TEST(FileNameDisplay, TheLoadErrorBoxNamesAUnicodeFileByItsLetters) {
  test::TempDir dir;
  test::WriteFile(test::In(dir, "caf\xC3\xA9.scn"), test::Bytes(100, 0));
  test::ScopedCurrentDir here(dir.path());
  ScriptedConsole console{key::Enter, key::Esc};
  App app(console);
  LoadDialog(app);
  const std::string shown = test::FramedBoxText(console.ScreenAtKey(1), 8);
  EXPECT_NE(shown.find("caf\x82.scn | The file is too short"), std::string::npos) << shown;
}

}  // namespace
}  // namespace scn
