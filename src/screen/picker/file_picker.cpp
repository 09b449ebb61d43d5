/*
 * Runs a modal file list: PickFile settles the start folder, saves the screen, lets a Picker loop
 * over draw, key and action, and restores the screen. The handlers return an empty optional to
 * stay in the list and a PickResult to end the loop. A directory change goes through Enter, which
 * replaces the listing only after the new one was read. The cursor and the scroll position are
 * indexes into that listing, so both are set again with it.
 */
#include "screen/picker/file_picker.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "format/pc_colors.h"
#include "format/text/cp437.h"
#include "files/directory_entries.h"
#include "files/path_form.h"
#include "format/text/file_name_text.h"
#include "screen/text_fit.h"

namespace scn {

namespace {
constexpr char kCutMarker = '\xAF';  // the last cell of a name too long for its column
constexpr std::string_view kHint = "Enter:Choose  F2:Name  ESC:Exit";

// Shared by all pickers and read once, when Run starts.
bool g_keep_in_start_folder = false;

// Both paths must be in normal form, as this compares text. The added slash keeps "/work2" out of
// "/work"; "/" needs its own case because "//" would begin no normal path.
bool IsWithin(const std::string& path, const std::string& folder) {
  return folder == "/" || path == folder || path.starts_with(folder + "/");
}

// A typed character a name can hold: printable ASCII or a code page 437 letter or sign.
bool IsNameCharacter(KeyCode key) { return IsTypedChar(key) && TypedCharByte(key) >= ' '; }

// Holds references to the UI and the layout, which must outlive it, and its own copy of the mask.
class Picker {
 public:
  Picker(UiContext& ui, const PickerLayout& layout, std::string_view mask)
      : ui_(ui), layout_(layout), mask_(mask) {}

  PickResult Run(const std::string& start_dir) {
    top_ = g_keep_in_start_folder ? NormalPath(start_dir) : "/";
    DirectoryListing listing = ListDirectory(start_dir, mask_);
    // Failing to read the first folder ends the picker, as there is no list to fall back on; a
    // later failure in Enter shows a notice over the old list.
    if (!listing.error.empty()) return PickResult::Unreadable(start_dir, listing.error);
    Show(start_dir, std::move(listing), {});
    for (;;) {
      Draw();
      const KeyCode key = ui_.GetKey();
      // Cleared after the key arrives and before it is handled, so a notice set by the handler
      // survives exactly one Draw.
      notice_.clear();
      if (std::optional<PickResult> result = OnListKey(key)) return *result;
    }
  }

 private:
  // The cells between the side frames: with the default layout 44 - 1 - 1 = 42, three columns of
  // 14.
  int Inner() const { return layout_.Right() - layout_.left - 1; }
  int PageSize() const { return layout_.list_rows * layout_.list_columns; }
  int LastIndex() const { return static_cast<int>(entries_.size()) - 1; }
  bool IsTop(const std::string& dir) const { return NormalPath(dir) == top_; }

  // Reads `dir` and shows it; false, with the reason shown, when it cannot be read.
  bool Enter(const std::string& dir, std::string_view highlight) {
    // Nothing of the current view changes until the listing is known to be good, so after a
    // failure the folder, entries and cursor still belong together.
    DirectoryListing listing = ListDirectory(dir, mask_);
    if (!listing.error.empty()) {
      ui_.Beep();
      notice_ = "Cannot open: " + listing.error;
      return false;
    }
    Show(dir, std::move(listing), highlight);
    return true;
  }

  void Show(const std::string& dir, DirectoryListing listing, std::string_view highlight) {
    dir_ = dir;
    entries_ = std::move(listing.entries);
    const auto first_file = std::find_if(entries_.begin(), entries_.end(),
                                         [](const DirectoryEntry& e) { return !e.directory; });
    has_files_ = first_file != entries_.end();
    const auto named = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const DirectoryEntry& e) { return e.name == highlight; });
    // The cursor starts on the highlighted name, else on the first file, else on the first entry.
    // With no entries all three iterators meet and the cursor is 0, which is then not a valid
    // index.
    const auto start = named != entries_.end() ? named : has_files_ ? first_file : entries_.begin();
    cursor_ = static_cast<int>(start - entries_.begin());
    first_ = 0;
    message_ = has_files_ ? std::string() : "No file matches " + mask_;
  }

  void Draw() {
    TextScreen& s = ui_.screen;
    s.DrawBox(layout_.left, layout_.top, layout_.Right(), layout_.Bottom(), layout_.text_foreground,
              layout_.text_background, layout_.frame_style);
    // Must run before the slots are drawn, since they count from first_.
    KeepCursorInView();
    for (int slot = 0; slot < PageSize(); ++slot) DrawSlot(slot);
    const std::string title = " " + FitKeepingEnd(FileNameText(dir_), static_cast<std::size_t>(Inner() - 4)) + " ";
    WriteFrameText(layout_.top, title);
    WriteFrameText(layout_.Bottom(), " " + FitKeepingEnd(BottomText(),
                                                         static_cast<std::size_t>(Inner() - 2)) + " ");
  }

  // A notice first, then the highlighted name where its column cuts it, else the hint.
  std::string BottomText() const {
    if (!notice_.empty()) return notice_;
    if (!entries_.empty()) {
      const DirectoryEntry& e = entries_[static_cast<std::size_t>(cursor_)];
      if (ShownName(e) != WholeName(e)) return WholeName(e);
    }
    return message_.empty() ? std::string(kHint) : message_;
  }

  void WriteFrameText(int row, const std::string& text) {
    const int column = layout_.left + 1 + (Inner() - static_cast<int>(text.size())) / 2;
    ui_.screen.WriteAt(column, row, layout_.heading_foreground, layout_.heading_background, text);
  }

  void KeepCursorInView() {
    const int rows = layout_.list_rows;
    // Scrolls by whole columns, so first_ stays a multiple of the row count. With 13 rows and 3
    // columns, moving from entry 38 to 39 gives (3 - 2) * 13 = 13, which puts the cursor's column
    // at the right edge; going back to entry 12 gives 12 / 13 * 13 = 0.
    if (cursor_ < first_) first_ = cursor_ / rows * rows;
    if (cursor_ >= first_ + PageSize()) first_ = (cursor_ / rows - (layout_.list_columns - 1)) * rows;
  }

  // One name cell of the list, blank when no entry falls on it.
  void DrawSlot(int slot) {
    const int index = first_ + slot;
    // Slots run down a column before going on to the next: with 13 rows, slot 14 is the second row
    // of the second column.
    const int column = layout_.left + 1 + slot / layout_.list_rows * layout_.column_width;
    const int row = layout_.top + 1 + layout_.heading_lines + slot % layout_.list_rows;
    std::string text;
    if (index <= LastIndex()) text = " " + ShownName(entries_[static_cast<std::size_t>(index)]);
    // Padding to the full column wipes the name drawn there before and gives the cursor bar an
    // even width.
    text.resize(static_cast<std::size_t>(layout_.column_width), ' ');
    // The second test matters for an empty list, where cursor_ is 0 and slot 0 would otherwise
    // show a bar with no entry.
    const std::uint8_t attr = index == cursor_ && index <= LastIndex()
                                  ? Attr(kBlack, kCyan)
                                  : Attr(layout_.text_foreground, layout_.list_background);
    ui_.screen.WriteRawAt(column, row, attr, text);
  }

  static std::string WholeName(const DirectoryEntry& e) {
    if (e.name == "..") return e.name;
    return FileNameText(e.name) + (e.directory ? "/" : "");
  }

  std::string ShownName(const DirectoryEntry& e) const {
    // Two cells go to the leading blank and the gap before the next column, so 14 cells leave 12;
    // a directory gives one more to its slash.
    const auto width = static_cast<std::size_t>(layout_.column_width - 2);
    if (e.name == "..") return e.name;
    const std::string name = FileNameText(e.name);
    if (e.directory) return FitKeepingStart(name, width - 1, kCutMarker) + "/";
    return FitKeepingStart(name, width, kCutMarker);
  }

  // The upper bound is held at 0 because std::clamp is undefined when it lies below the lower one,
  // as LastIndex() of -1 would for an empty list.
  void Move(int delta) { cursor_ = std::clamp(cursor_ + delta, 0, std::max(LastIndex(), 0)); }

  std::optional<PickResult> OnListKey(KeyCode key) {
    switch (key) {
      case key::Up: case key::MouseUp: Move(-1); break;
      case key::Down: case key::MouseDown: Move(1); break;
      // One column sideways is as many entries as the list has rows.
      case key::Left: case key::MouseLeft: Move(-layout_.list_rows); break;
      case key::Right: case key::MouseRight: Move(layout_.list_rows); break;
      case key::PgUp: Move(-PageSize()); break;
      case key::PgDn: Move(PageSize()); break;
      case key::Home: cursor_ = 0; break;
      case key::End: cursor_ = std::max(LastIndex(), 0); break;
      case key::Backspace: GoUp(); break;
      case key::Enter: case key::MouseLeftButton: return Choose();
      case key::Esc: case key::MouseRightButton: return PickResult{kPickerEscaped, {}};
      case key::F2: return NamePrompt({});
      default:
        // A typed character becomes the first one of the name. A blank does not open the prompt,
        // though the open prompt accepts it.
        if (IsNameCharacter(key) && key != ' ')
          return NamePrompt(std::string(1, static_cast<char>(TypedCharByte(key))));
    }
    return std::nullopt;
  }

  void GoUp() {
    if (IsTop(dir_)) return;
    // A copy, because Show overwrites dir_ before it looks for the highlight. It puts the cursor
    // on the folder just left: "b" after "/a/b".
    const std::string child = dir_.substr(dir_.rfind('/') + 1);
    Enter(ParentPath(dir_), child);
  }

  std::optional<PickResult> Choose() {
    if (entries_.empty()) return std::nullopt;
    const DirectoryEntry& e = entries_[static_cast<std::size_t>(cursor_)];
    if (!e.directory) return PickResult{kPickerChosen, JoinPath(dir_, e.name)};
    // The entry e lies in the list that GoUp and Enter replace, so it must not be used after them.
    // Going through GoUp holds ".." to the same top folder as Backspace.
    if (e.name == "..") GoUp();
    else Enter(JoinPath(dir_, e.name), {});
    return std::nullopt;
  }

  // The typed name: a directory opens, anything else is the choice, whether or not it exists.
  std::optional<PickResult> NamePrompt(std::string typed) {
    TextScreen& s = ui_.screen;
    const std::string label = " Name: ";
    // One cell is left for the cursor after the text: 42 - 7 - 1 = 34 in the default layout. A
    // longer name shows its last 34 characters.
    const auto room = static_cast<std::size_t>(Inner() - static_cast<int>(label.size()) - 1);
    for (;;) {
      const std::size_t shown = std::min(typed.size(), room);
      // Blanks the whole line first, so neither the hint nor the character just deleted stays
      // behind.
      s.FillArea(layout_.left + 1, layout_.Bottom(), layout_.Right() - 1, layout_.Bottom(),
                 layout_.heading_foreground, layout_.heading_background, ' ');
      s.WriteAt(layout_.left + 1, layout_.Bottom(), layout_.heading_foreground,
                layout_.heading_background, label + typed.substr(typed.size() - shown));
      s.GotoXY(layout_.left + 1 + static_cast<int>(label.size() + shown), layout_.Bottom());
      s.NormalCursor();
      const KeyCode key = ui_.GetKey();
      s.HideCursor();
      if (key == key::Esc) {
        // Esc returns to the list if it has files; in a folder with none, even one with
        // subfolders, it ends the picker.
        if (!has_files_) return PickResult{kPickerNoName, {}};
        return std::nullopt;
      }
      // The typed name is code page 437, as shown; the file it names has the UTF-8 of it.
      if (key == key::Enter) return TypedChoice(Cp437ToUtf8(typed));
      // One byte is one character in code page 437, so dropping a byte never splits one.
      if (key == key::Backspace && !typed.empty()) typed.pop_back();
      if (IsNameCharacter(key)) typed += static_cast<char>(TypedCharByte(key));
      else if (IsTypedChar(key) || key == key::Untypable) ui_.Beep();
    }
  }

  // A name with a folder part is taken from the directory shown, as the list's own names are.
  std::optional<PickResult> TypedChoice(const std::string& typed) {
    if (typed.empty()) return std::nullopt;
    const std::string path = NormalPath(RootLength(typed) > 0 ? typed : JoinPath(dir_, typed));
    // Tested on the normal path and before the disk is asked about it. With "/" as the top folder
    // every path passes.
    if (!IsWithin(path, top_)) {
      ui_.Beep();
      notice_ = "Outside the working folder";
      return std::nullopt;
    }
    if (!IsDirectory(path)) return PickResult{kPickerChosen, path};
    // If the folder cannot be read, Enter has set the notice and the old list comes back.
    Enter(path, {});
    return std::nullopt;
  }

  UiContext& ui_;
  const PickerLayout& layout_;
  std::string mask_;
  std::string top_;  // the folder the picker goes no higher than
  std::string dir_;
  std::vector<DirectoryEntry> entries_;
  // Subdirectories do not count.
  bool has_files_ = false;
  int cursor_ = 0;
  int first_ = 0;  // the entry in the list's top left cell
  std::string message_;  // what stays said about this directory
  std::string notice_;   // said until the next key
};

}  // namespace

PickResult PickFile(UiContext& ui, const PickerLayout& layout, std::string_view mask,
                    const std::string& start_dir) {
  std::string dir = start_dir;
  if (dir.empty()) {
    const Folder working = WorkingFolder();
    // Returns before SaveScreen, so there is nothing to restore.
    if (!working.error.empty()) return PickResult::Unreadable(working.path, working.error);
    dir = working.path;
  }
  ui.screen.SaveScreen(kPickerSlot);
  PickResult result = Picker(ui, layout, mask).Run(dir);
  ui.screen.RestoreScreen(kPickerSlot);
  return result;
}

// Takes effect with the next PickFile; a picker already open keeps the top folder it started with.
void KeepPickerInStartFolder(bool keep) { g_keep_in_start_folder = keep; }

}  // namespace scn
