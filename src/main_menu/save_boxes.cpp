/*
 * Asks whether a save may overwrite a file that another program has changed. F9 and Esc are the
 * only answers offered, and just F9 lets the save go on.
 */
#include "main_menu/save_boxes.h"

#include "screen/message_box.h"

namespace scn {

namespace {

constexpr int kWhite = 15, kYellow = 14, kRed = 4;
constexpr int kKeysColumn = 24;

constexpr ScreenText kChangedKeys[] = {
    {kKeysColumn, 11, kYellow, kRed, "F9  : Save over their changes."},
    {kKeysColumn, 12, kYellow, kRed, "ESC : Return without saving."},
};

MessageBox ChangedFileBox() {
  MessageBox box{20, 8, 59, 13, kYellow, kRed,
                 {{8, kWhite, kRed, " WARNING ! "},
                  {9, kYellow, kRed, "Another program changed the file"},
                  {10, kYellow, kRed, "since it was loaded or saved."},
                  {13, kWhite, kRed, " ESC : Return "}}};
  // The keys fill rows 11 and 12, which the lines above leave free; the array is static and so
  // outlives the box.
  box.texts = kChangedKeys;
  return box;
}

}  // namespace

bool MaySaveOverChangedFile(UiContext& ui) {
  constexpr KeyCode kAnswers[] = {key::F9, key::Esc};
  return AskMessageBox(ui, ChangedFileBox(), kAnswers) == key::F9;
}

}  // namespace scn
