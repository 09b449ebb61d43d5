/*
 * Holds the boxes that SaveScenarioFile shows around a save: nothing loaded, file saved, and file
 * changed by another program. Only the last asks a question; its answer decides whether the save
 * stops, merges or writes over the file.
 */
#include "main_menu/save_boxes.h"

#include "format/pc_colors.h"
#include "screen/message_box.h"

namespace scn {

namespace {

constexpr int kKeysColumn = 24;

constexpr ScreenText kChangedKeys[] = {
    {kKeysColumn, 11, kYellow, kRed, "F9  : Save over their changes."},
    {kKeysColumn, 12, kYellow, kRed, "M   : Merge theirs with mine."},
    {kKeysColumn, 13, kYellow, kRed, "ESC : Return without saving."},
};

// The warning takes rows 9 and 10 and the keys rows 11 to 13, so the bottom edge with the Esc text
// is row 14; another key row would have to move it.
MessageBox ChangedFileBox() {
  MessageBox box{20, 8, 59, 14, kYellow, kRed,
                 {{8, kWhite, kRed, " WARNING ! "},
                  {9, kYellow, kRed, "Another program changed the file"},
                  {10, kYellow, kRed, "since it was loaded or saved."},
                  {14, kWhite, kRed, " ESC : Return "}}};
  box.texts = kChangedKeys;
  return box;
}

}  // namespace

void ShowSaveWhatBox(UiContext& ui) {
  ShowMessageBox(ui, SmallErrorBox("Save what ????.", "You need to load something first."));
}

void ShowSavedBox(UiContext& ui) {
  ShowMessageBox(ui, {20, 8, 59, 11, kWhite, kBlue,
                      {{8, kWhite, kBlue, " OK "},
                       {9, kYellow, kBlue, "Scenario saved."},
                       {10, kYellow, kBlue, "Scenario successful saved."},
                       {11, kWhite, kBlue, " ESC : Return "}}});
}

ChangedFileAnswer AskAboutChangedFile(UiContext& ui) {
  // Key codes tell upper and lower case apart, so M is listed both ways.
  constexpr KeyCode kAnswers[] = {key::F9, 'm', 'M', key::Esc};
  switch (AskMessageBox(ui, ChangedFileBox(), kAnswers)) {
    case key::F9: return ChangedFileAnswer::kSaveOver;
    case 'm':
    case 'M': return ChangedFileAnswer::kMerge;
    // Esc falls here, so any answer without a case of its own leaves the file unwritten.
    default: return ChangedFileAnswer::kBack;
  }
}

}  // namespace scn
