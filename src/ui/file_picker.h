#pragma once
#include <string>
#include <string_view>

#include "ui/console.h"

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
  int text_foreground = 15, text_background = 1;        // frame and names
  int heading_foreground = 14, heading_background = 1;  // headings and prompts
  int list_background = 1;

  int Right() const { return left + list_columns * column_width + 1; }
  int Bottom() const { return top + heading_lines + list_rows + 1; }
};

enum PickerStatus : int {
  kPickerChosen = 0,
  kPickerEscaped = 1,
  kPickerNoMemory = 2,
  kPickerNoName = 3,       // no file matched and the name prompt was left with Esc
  kPickerNoDirectory = 99  // the working directory's name could not be read
};

struct PickResult {
  int status = kPickerEscaped;
  std::string path;  // with status 0 the chosen file, however long its path; else empty
};

inline constexpr int kPickerSlot = 7;

// A file-selection list over one directory at a time: `start_dir`, or the working directory
// when empty. Lists the subdirectories and the files matching `mask` (letter case ignored);
// Enter opens a directory or chooses a file; F2 or typing a letter opens the name prompt; Esc
// leaves. Never changes the working directory; the screen under it comes back before it returns.
PickResult PickFile(UiContext& ui, const PickerLayout& layout, std::string_view mask,
                    const std::string& start_dir = {});

}  // namespace scn
