/*
 * Paints the start-up screen in layers: a patterned background with a framed band at top and
 * bottom, then the menu window, then the note window. Each layer overwrites the cells under it, so
 * the banner has to come first. The work file's name is drawn apart from the rest by ShowWorkFile,
 * which can be called again whenever the document changes.
 */
#include "main_menu/main_screen.h"

#include <string>

#include "format/pc_colors.h"
#include "format/text/file_name_text.h"
#include "main_menu/main_commands.h"
#include "screen/pc/pc_keyboard.h"
#include "screen/text_fit.h"
#include "screen/window.h"

namespace scn {

namespace {
// The first two texts sit on the window's top and bottom edges, rows 6 and 18, and the third in
// the banner's lower band, so all are written after both are drawn.
constexpr ScreenText kMainMenuTexts[] = {
    {11, 6, kWhite, kBlue, " Main Menu "},
    {10, 18, kWhite, kBlue, " ESC : Exit "},
    {3, 24, kWhite, kBlue, "Scenario workfile : "},
};

constexpr ScreenText kNoteTexts[] = {
    {51, 6, kWhite, kBlue, " Note "},
    {37, 7, kYellow, kBlue, "This is sort of a developer editor."},
    {37, 8, kYellow, kBlue, "So everything is not so userfriendly"},
    {37, 9, kYellow, kBlue, "as it could be."},
    {37, 10, kYellow, kBlue, "Remember, when you change something"},
    {37, 11, kYellow, kBlue, "here, go back to the ZOK editor, load"},
    {37, 12, kYellow, kBlue, "the scenario and save it again."},
    {37, 13, kYellow, kBlue, "This will correct the some unit stats"},
    {37, 14, kYellow, kBlue, "to there correct value. This is do to"},
    {37, 15, kYellow, kBlue, "some unknown bits/byte to me."},
};

// The commands, one to a row from here, each as its key's label and what it does.
constexpr int kCommandsColumn = 5, kFirstCommandRow = 8;

// The label starts in column 3 and is 20 characters long, so the name begins at 3 + 20 = 23.
constexpr int kWorkFileColumn = 23;
constexpr int kWorkFileWidth = 57;  // columns 23 to 79
}  // namespace

void ShowBanner(TextScreen& screen, std::string_view title, std::string_view date,
                std::string_view version, std::string_view year) {
  // The fill covers all 80 x 25 cells, so the two framed bands, rows 1 to 4 and 23 to 25, must be
  // drawn after it.
  screen.DrawBox(1, 1, 80, 25, kWhite, kBlack, 0);
  screen.FillArea(1, 1, 80, 25, kWhite, kBlack, 176);
  screen.DrawBox(1, 1, 80, 4, kWhite, kBlue, 2);
  screen.DrawBox(1, 23, 80, 25, kWhite, kBlue, 2);
  screen.WriteAt(3, 2, kWhite, kBlue, std::string("Ver ") + std::string(version));
  screen.WriteAt(66, 2, kWhite, kBlue, std::string("Dato ") + std::string(date));
  screen.WriteCentred(2, kWhite, kBlue, title);
  screen.WriteCentred(3, kWhite, kBlue,
                      std::string("The scenario editor of ") + std::string(year) +
                          ", rebuilt by the scnedit developers");
}

void DrawMainMenu(TextScreen& screen) {
  ShadowedWindow(screen, 3, 6, 29, 18, kWhite, kBlue);
  WriteTexts(screen, kMainMenuTexts);
  // Rows are handed out in table order, so F1 lands on row 8 and F9 on row 16.
  int row = kFirstCommandRow;
  for (const MainCommand& command : MainCommands())
    screen.WriteAt(kCommandsColumn, row++, kYellow, kBlue,
                   std::string(PcKeyLabel(command.key)) + " : " + std::string(command.menu_text));
}

void ShowNoteBox(TextScreen& screen) {
  ShadowedWindow(screen, 35, 6, 75, 16, kWhite, kBlue);
  WriteTexts(screen, kNoteTexts);
}

void ShowWorkFile(App& app) {
  // Blanks the whole field first; otherwise a short name would leave the tail of a longer one
  // behind it. Column 80 is left alone because the band's frame runs there.
  for (int column = kWorkFileColumn; column < kWorkFileColumn + kWorkFileWidth; ++column)
    app.screen.WriteAt(column, 24, kWhite, kBlue, " ");
  const std::string shown = !app.doc.Loaded() ? std::string("NONE")
                                                     : FileNameText(app.doc.FileName());
  app.screen.WriteAt(kWorkFileColumn, 24, kWhite, kBlue, FitKeepingEnd(shown, static_cast<std::size_t>(kWorkFileWidth)));
}

// ShowBanner repaints the whole screen and would wipe out the windows if it came later. The field
// after the workfile label stays empty until ShowWorkFile is called.
void DrawStartupScreen(TextScreen& screen) {
  ShowBanner(screen, "BRAXMOR EXTRA SCENARIO EDITOR.", "23/05/00", "1.23", "2000");
  DrawMainMenu(screen);
  ShowNoteBox(screen);
}

}  // namespace scn
