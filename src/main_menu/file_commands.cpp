#include "main_menu/file_commands.h"

#include <string>
#include <vector>

#include "format/pc_colors.h"
#include "main_menu/disk_merge.h"
#include "main_menu/load_boxes.h"
#include "main_menu/lock_wait_line.h"
#include "main_menu/save_boxes.h"
#include "format/text/file_name_text.h"
#include "screen/picker/file_picker.h"
#include "screen/message_box.h"
#include "screen/text_fit.h"
#include "screen/window.h"

namespace scn {

namespace {

constexpr int kLoadSlot = 4;

constexpr PickerLayout kLoadPicker{.left = 33,
                                   .top = 6,
                                   .list_rows = 13,
                                   .list_columns = 3,
                                   .column_width = 14,
                                   .heading_lines = 0,
                                   .short_view = true,
                                   .frame_style = 2,
                                   .text_foreground = kWhite,
                                   .text_background = kBlue,
                                   .heading_foreground = kYellow,
                                   .heading_background = kBlue,
                                   .list_background = kBlue};

// A long path is cut at its front, so the file's own name stays readable in the box.
void ShowFileErrorBox(UiContext& ui, const char* what, const std::string& path,
                      const std::string& reason, const char* outcome) {
  ShowMessageBox(ui, ErrorBox({what, FitKeepingEnd(FileNameText(path), kErrorBoxLineWidth), reason, outcome}));
}

void ShowFolderErrorBox(UiContext& ui, const PickResult& picked) {
  const std::string folder = picked.folder.empty() ? "(its name is unknown)" : picked.folder;
  ShowFileErrorBox(ui, "Cannot list the folder", folder,
                   "The folder cannot be read: " + picked.reason + ".", "Nothing was changed.");
}

// Reads and checks the whole file first; the document changes only when all is well, so a
// failure leaves an earlier scenario loaded as it was, edits included.
bool LoadScenarioFile(App& app, const std::string& path) {
  const OpenResult opened = app.doc.Open(path);
  if (!opened.error.empty()) {
    ShowFileErrorBox(app, "Cannot load the scenario file", path, opened.error, "Nothing was changed.");
    return false;
  }
  const LoadReport& report = opened.report;
  if (report.too_many_total) ShowTooManyUnitsBox(app, *report.too_many_total);
  if (report.mismatch) ShowCountMismatchBox(app, report.mismatch->read, report.mismatch->total);
  return true;
}

// The save, row 24 saying so while it waits for another program's lock.
SaveResult SaveShowingTheWait(App& app, DiskCheck check) {
  LockWaitLine waiting(app);
  return app.doc.Save(check, waiting.Wait());
}

}  // namespace

void LoadDialog(App& app) {
  app.screen.SaveScreen(kLoadSlot);
  ShadowedWindow(app.screen, kLoadPicker.left, kLoadPicker.top, kLoadPicker.Right(),
                 kLoadPicker.Bottom(), kLoadPicker.text_foreground, kLoadPicker.text_background);
  // Without a file chosen the document stays as it was, a scenario loaded and edited included,
  // so that F9 can still save it.
  const PickResult picked = PickFile(app, kLoadPicker, "*.scn");
  if (picked.status == kPickerChosen) LoadScenarioFile(app, picked.path);
  if (picked.status == kPickerNoDirectory) ShowFolderErrorBox(app, picked);
  app.screen.RestoreScreen(kLoadSlot);
}

void SaveScenarioFile(App& app) {
  if (!app.doc.Loaded()) {
    ShowSaveWhatBox(app);
    return;
  }
  SaveResult saved = SaveShowingTheWait(app, DiskCheck::kUnchangedOnly);
  if (saved.changed) {
    switch (AskAboutChangedFile(app)) {
      case ChangedFileAnswer::kBack: return;  // the edits stay, unsaved
      case ChangedFileAnswer::kMerge: return MergeFileOnDisk(app);  // F9 then saves the merge
      case ChangedFileAnswer::kSaveOver: break;
    }
    saved = SaveShowingTheWait(app, DiskCheck::kWriteOver);
  }
  if (!saved.error.empty()) {
    ShowFileErrorBox(app, "Cannot save the scenario file", app.doc.FileName(), saved.error, saved.file_left.c_str());
    return;
  }
  ShowSavedBox(app);
}

void LoadNamedFile(App& app, const std::string& path) { LoadScenarioFile(app, path); }

}  // namespace scn
