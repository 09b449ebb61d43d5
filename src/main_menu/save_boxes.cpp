#include "main_menu/save_boxes.h"

#include "screen/message_box.h"

namespace scn {

namespace {

constexpr int kWhite = 15, kYellow = 14, kRed = 4;
constexpr int kKeysColumn = 24;

constexpr ScreenText kChangedKeys[] = {
    {kKeysColumn, 11, kYellow, kRed, "F9  : Save over their changes."},
    {kKeysColumn, 12, kYellow, kRed, "M   : Merge theirs with mine."},
    {kKeysColumn, 13, kYellow, kRed, "ESC : Return without saving."},
};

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

ChangedFileAnswer AskAboutChangedFile(UiContext& ui) {
  constexpr KeyCode kAnswers[] = {key::F9, 'm', 'M', key::Esc};
  switch (AskMessageBox(ui, ChangedFileBox(), kAnswers)) {
    case key::F9: return ChangedFileAnswer::kSaveOver;
    case 'm':
    case 'M': return ChangedFileAnswer::kMerge;
    default: return ChangedFileAnswer::kBack;
  }
}

}  // namespace scn
