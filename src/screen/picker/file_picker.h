#pragma once
#include <string>
#include <string_view>

#include "format/pc_colors.h"
#include "screen/console.h"

namespace scn {

// Where and how the directory picker draws: its window is the frame around `list_rows` rows of
// `list_columns` columns of names, each column `column_width` cells wide.
struct PickerLayout {
  int left = 1, top = 1;
  int list_rows = 13;
  int list_columns = 3;
  int column_width = 14;
  int heading_lines = 0;
  bool short_view = true;  // names only, no sizes or dates
  int frame_style = 2;
  int text_foreground = kWhite, text_background = kBlue;        // frame and names
  int heading_foreground = kYellow, heading_background = kBlue;  // headings and prompts
  int list_background = kBlue;

  int Right() const { return left + list_columns * column_width + 1; }
  int Bottom() const { return top + heading_lines + list_rows + 1; }
};

enum PickerStatus : int {
  kPickerChosen = 0,
  kPickerEscaped = 1,
  kPickerNoMemory = 2,
  kPickerNoName = 3,       // no file matched and the name prompt was left with Esc
  kPickerNoDirectory = 99  // the folder to start in cannot be read, or has been removed
};

struct PickResult {
  PickResult() = default;
  PickResult(int s, std::string p) : status(s), path(std::move(p)) {}
  static PickResult Unreadable(std::string folder, std::string reason) {
    PickResult r(kPickerNoDirectory, {});
    r.folder = std::move(folder);
    r.reason = std::move(reason);
    return r;
  }

  int status = kPickerEscaped;
  std::string path;  // with status 0 the chosen file, however long its path; else empty
  // With status 99: the folder (empty when not even its name is known) and why, in plain words.
  std::string folder;
  std::string reason;
};

inline constexpr int kPickerSlot = 7;

// A file-selection list over one directory at a time: `start_dir`, or the working directory
// when empty. Lists the subdirectories and the files matching `mask` (letter case ignored);
// Enter opens a directory or chooses a file; F2 or typing a letter opens the name prompt, whose
// name is taken from the directory shown; Esc leaves. The highlighted name, when its column cuts
// it, shows whole on the bottom frame line. Never changes the working directory; the screen
// under it comes back before it returns.
PickResult PickFile(UiContext& ui, const PickerLayout& layout, std::string_view mask,
                    const std::string& start_dir = {});

// Whether the picker stays within the folder it opens in: there Backspace and ".." stay (the
// list looks as in any folder), and a typed name that leads out of it is refused. Off unless a program turns it on:
// the web page does, as its file system above the working folder holds only the page's own.
void KeepPickerInStartFolder(bool keep);

}  // namespace scn
