/*
 * Runs a data-entry form on the virtual screen: the set-up calls fill State's table of fields, and
 * Process_Input then loops over placing the cursor, reading a key, asking the key hook and acting
 * on the key. Typing changes a field's edit text only; the bound variable changes when the field
 * is left, on F10, or when Alt-D or Alt-E clears it. Create_Fields must come first, and every
 * field needs a position and a binding before the loop starts. A set-up fault is shown on the
 * screen and then thrown.
 */
#include "screen/forms/form_engine.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "format/pc_colors.h"
#include "screen/forms/form_field.h"
#include "screen/forms/form_message_line.h"
#include "screen/forms/form_validation.h"

namespace scn {

namespace {
using form::FormField;

struct Colors {
  int active_fg, active_bg, other_fg, other_bg, message_fg, message_bg;
};
constexpr Colors kDefaultColors{15, 0, 7, 0, 15, 4};

constexpr std::string_view kEraseAllQuestion = "Erase all entries!  Are you sure? (Y/N)";

enum class Direction { Up, Down, Left, Right };

std::optional<Direction> MovementOf(KeyCode key) {
  switch (key) {
    case key::Up: case key::MouseUp: return Direction::Up;
    case key::Down: case key::MouseDown: return Direction::Down;
    case key::ShiftTab: case key::CtrlLeft: case key::MouseLeft: return Direction::Left;
    case key::Tab: case key::Enter: case key::CtrlRight: case key::MouseRight:
    case key::MouseLeftButton: return Direction::Right;
    default: return std::nullopt;
  }
}

int NeighbourOf(const FormField& field, Direction direction) {
  switch (direction) {
    case Direction::Up: return field.up;
    case Direction::Down: return field.down;
    case Direction::Left: return field.left;
    case Direction::Right: return field.right;
  }
  return field.id;
}

// A max of 0 or below min means the top of the variable's range; a min above max means 0.
std::pair<int, int> NormaliseRange(unsigned min, unsigned max, unsigned top) {
  if (max == 0 || max < min || max > top) max = top;
  // Here min can exceed max only by exceeding top. With top 255, 5 to 3 becomes 5 to 255, and 300
  // to 0 becomes 0 to 255.
  if (min > max) min = 0;
  return {static_cast<int>(min), static_cast<int>(max)};
}
}  // namespace

struct Form::State {
  explicit State(UiContext& context) : ui(context) {}

  UiContext& ui;
  bool created = false;
  std::vector<FormField> fields;
  Colors colors = kDefaultColors;
  KeyHook hook;
  StoreHook store_hook;
  // A 1-based id. Current() indexes with it unchecked, so it must name an existing field.
  int current = 1;
  bool insert_mode = true;
  bool ended = false;
  KeyCode last_key = key::None;

  // ---- set-up ----
  [[noreturn]] void SetupError(const std::string& text) {
    ui.screen.WriteAt(1, 12, kBlack, kLightGrey, text);
    ui.GetKey();
    throw FormSetupError(text);
  }

  void RequireCreated(const char* operation) {
    if (!created)
      SetupError(std::string("Error 4 : ") + operation + " called before Create_Fields");
  }

  bool ValidId(int id) const { return id >= 1 && id <= static_cast<int>(fields.size()); }

  FormField& FieldFor(int id, const char* operation) {
    RequireCreated(operation);
    if (!ValidId(id))
      SetupError("Error 5 : " + std::string(operation) + " names field " + std::to_string(id) +
                 " of a form of " + std::to_string(fields.size()) + " fields");
    return fields[static_cast<std::size_t>(id - 1)];
  }

  void CheckReady(const FormField& f) {
    if (!f.placed || !f.value)
      SetupError("Error 6 : Field " + std::to_string(f.id) + " has no position or no binding");
    CheckOnScreen(f);
  }

  void CheckOnScreen(const FormField& f) {
    // The last cell is column + width - 1: a picture of 10 cells at column 71 ends at column 80.
    const bool on_screen = f.column >= 1 && f.row >= 1 && f.row <= ui.screen.Rows() &&
                           f.column + f.Width() - 1 <= TextScreen::kColumns;
    if (!on_screen)
      SetupError("Error 3 : Field " + std::to_string(f.id) + " lies outside the screen at column " +
                 std::to_string(f.column) + ", row " + std::to_string(f.row));
  }

  // Binding takes the variable's current value as the edit text.
  void Bound(FormField& f) {
    // A field bound before it is placed has no position to check yet; CheckReady checks it when
    // the form runs.
    if (f.placed) CheckOnScreen(f);
    f.LoadFromVariable();
  }

  // ---- drawing ----
  FormField& Current() { return fields[static_cast<std::size_t>(current - 1)]; }

  void Draw(const FormField& f, bool active) {
    const int fg = active ? colors.active_fg : colors.other_fg;
    const int bg = active ? colors.active_bg : colors.other_bg;
    ui.screen.WriteAt(f.column, f.row, fg, bg, form::DisplayCells(f));
  }

  void DrawAll() {
    for (const FormField& f : fields) Draw(f, f.id == current);
  }

  void ReloadAll() {
    for (FormField& f : fields) f.LoadFromVariable();
  }

  void PlaceCursor() {
    const FormField& f = Current();
    ui.screen.GotoXY(f.ColumnOf(f.cursor), f.row);
    if (insert_mode) ui.screen.NormalCursor();
    else ui.screen.BlockCursor();
  }

  // ---- storing and moving ----
  void Stored(int id) {
    if (store_hook) store_hook(id);
  }

  // Validates the field's text; a valid one is stored. A refused one shows its message, and Esc
  // in answer puts the stored value back into the text.
  bool ValidateAndStore(FormField& f) {
    // A text has no range to fail, and StoreText ignores the 0 for it.
    if (!f.IsNumber()) {
      f.StoreText(0);
      Stored(f.id);
      return true;
    }
    const form::NumberCheck check = form::CheckNumber(f.text, f.min, f.max);
    if (check.valid) {
      f.StoreText(check.value);
      Stored(f.id);
      return true;
    }
    ui.Beep();
    if (form::ShowOnMessageLine(ui, colors.message_fg, colors.message_bg, check.message) ==
        key::Esc) {
      // Without this reload the refused text would stay in the field and be refused again at the
      // next attempt to leave.
      f.LoadFromVariable();
      f.cursor = f.LastCursorPosition();
    }
    // False even after Esc has restored a stored value, so the move or F10 that led here is
    // dropped and the user has to press the key again.
    return false;
  }

  void Enter(int id) {
    current = id;
    FormField& f = Current();
    // The first entry in a run puts the cursor after the text. A later one returns it to where it
    // was, pulled back if the text has become shorter since.
    f.cursor = f.entered ? std::min(f.cursor, f.LastCursorPosition()) : f.LastCursorPosition();
    f.entered = true;
    Draw(f, true);
  }

  void MoveTo(int target) {
    // An unknown neighbour id means staying here, yet the field is still validated and stored as
    // if it were left.
    if (!ValidId(target)) target = current;
    if (!ValidateAndStore(Current())) {
      Draw(Current(), true);  // Esc after the message put the stored value back into the text
      return;
    }
    Draw(Current(), false);
    Enter(target);
  }

  void EraseAll() {
    const KeyCode answer =
        form::ShowOnMessageLine(ui, colors.message_fg, colors.message_bg, kEraseAllQuestion);
    // Any other key, Esc and Enter included, leaves the fields untouched.
    if (answer != 'Y' && answer != 'y') return;
    for (FormField& f : fields) f.ClearAndStore();
    Stored(0);
    // Set before DrawAll, which draws the current field in the active colours. MoveTo is not used,
    // as it would validate and store the field being left.
    current = 1;
    DrawAll();
    Enter(1);
  }

  // ---- keys ----
  void AskHook(KeyCode& key) {
    // The hook gets copies of the id and the refresh code, so a new id takes effect only through
    // MoveTo below, with its validation and store.
    int id = current;
    int refresh = kRefreshNothing;
    hook(key, id, refresh);
    if (refresh == kRefreshAllAndEnd) {
      // Reloading drops edit text not yet stored. A field id changed by the hook is ignored on
      // this path, and Run does not act on the key.
      ReloadAll();
      DrawAll();
      ended = true;
      return;
    }
    // Reloading comes before the move, so MoveTo validates the value the hook left in the
    // variable, not the text typed before it.
    if (refresh == kRefreshField) Current().LoadFromVariable();
    if (refresh == kRefreshAll) ReloadAll();
    if (refresh == kRefreshField || refresh == kRefreshAll) DrawAll();
    // The key is still handled after this move, now in the new field, unless the hook has set it
    // to 0.
    if (id != current && ValidId(id)) MoveTo(id);
  }

  void HandleKey(KeyCode key) {
    if (const auto direction = MovementOf(key)) {
      MoveTo(NeighbourOf(Current(), *direction));
      return;
    }
    FormField& f = Current();
    switch (key) {
      case key::None: break;
      // A refused value keeps the form open.
      case key::F10: ended = ValidateAndStore(f); break;
      // Ends without storing the current field's text; values of fields left earlier stay stored.
      case key::Esc: case key::MouseRightButton: ended = true; break;
      case key::Left: form::CursorLeft(f); break;
      case key::Right: form::CursorRight(f); break;
      case key::Home: form::CursorHome(f); break;
      case key::End: form::CursorEnd(f); break;
      case key::Backspace: form::DeleteBeforeCursor(f); break;
      case key::Del: form::DeleteUnderCursor(f); break;
      case key::Ins: insert_mode = !insert_mode; break;
      case key::AltD: f.ClearAndStore(); Stored(f.id); break;
      case key::AltE: EraseAll(); break;
      default: TypeOrRefuse(f, key); break;
    }
    // Current() is asked again because Alt-E may have moved to field 1, and f would still be the
    // field before that.
    Draw(Current(), true);
  }

  // A typed character goes to the field, which refuses what its position does not take;
  // control characters are ignored and every other key beeps.
  void TypeOrRefuse(FormField& f, KeyCode key) {
    if (key < 32 || key == 127) return;
    if (!IsTypedChar(key) || !form::TypeCharacter(f, TypedCharByte(key), insert_mode)) ui.Beep();
  }

  void Run(int start_id) {
    RequireCreated("Process_Input");
    // Checked ahead of any drawing, so a half-built form stops here and Draw and Enter can rely on
    // each field's position.
    for (const FormField& f : fields) CheckReady(f);
    for (FormField& f : fields) {
      // The variables may have changed since Bind or since an earlier run, so the edit texts are
      // taken afresh.
      f.LoadFromVariable();
      f.entered = false;
    }
    current = ValidId(start_id) ? start_id : 1;
    insert_mode = true;
    ended = false;
    for (const FormField& f : fields) Draw(f, false);
    Enter(current);
    while (!ended) {
      PlaceCursor();
      KeyCode key = ui.GetKey();
      if (hook) AskHook(key);
      // Recorded after the hook, so LastFormKey gives the key as the hook left it: 0 if it was
      // consumed.
      last_key = key;
      if (!ended) HandleKey(key);
    }
  }
};

Form::Form(UiContext& ui) : state_(std::make_unique<State>(ui)) {}
Form::~Form() = default;

void Form::Create_Fields(int count) {
  if (count > kMaxInputFields)
    state_->SetupError("Error 1 : Too many fields. Available " + std::to_string(kMaxInputFields) +
                       ". Required " + std::to_string(count));
  if (count < 1)
    state_->SetupError("Error 1 : A form needs 1 to " + std::to_string(kMaxInputFields) +
                       " fields. Required " + std::to_string(count));
  // Replaces all fields with blank ones, so positions and bindings of an earlier form are gone.
  // Colours and hooks stay until Dispose_fields.
  state_->fields.assign(static_cast<std::size_t>(count), FormField{});
  for (int id = 1; id <= count; ++id) state_->fields[static_cast<std::size_t>(id - 1)].id = id;
  state_->created = true;
  state_->current = 1;
}

void Form::Set_Colors(int active_fg, int active_bg, int other_fg, int other_bg, int message_fg,
                      int message_bg) {
  state_->RequireCreated("Set_Colors");
  state_->colors = {active_fg, active_bg, other_fg, other_bg, message_fg, message_bg};
}

void Form::Add_Field(int id, int up, int down, int left, int right, int column, int row) {
  FormField& f = state_->FieldFor(id, "Add_Field");
  f.up = up;
  f.down = down;
  f.left = left;
  f.right = right;
  f.column = column;
  f.row = row;
  f.placed = true;
  // Before Bind the picture is empty and the width 0, so this tests little more than the starting
  // cell; Bind checks again with the real width.
  state_->CheckOnScreen(f);
}

void Form::Add_Ring_Field(int id, int column, int row) {
  const int count = static_cast<int>(state_->fields.size());
  // In a form of 4 fields, field 1 has 4 before it and 2 after it, and field 4 has 3 and 1. A
  // single field is its own neighbour.
  const int before = id == 1 ? count : id - 1;
  const int after = id == count ? 1 : id + 1;
  Add_Field(id, before, after, before, after, column, row);
}

void Form::Bind(int id, FieldValue value, std::string_view picture, unsigned min, unsigned max) {
  FormField& f = state_->FieldFor(id, "Bind");
  f.value = value;
  // Copied, so the caller's picture need not outlive the call. It must be set before Bound, which
  // measures the field by it.
  f.picture = std::string(picture);
  std::tie(f.min, f.max) = NormaliseRange(min, max, value.Top());
  state_->Bound(f);
}

void Form::Set_Key_Hook(KeyHook hook) {
  state_->RequireCreated("Set_Key_Hook");
  state_->hook = std::move(hook);
}

void Form::Set_Store_Hook(StoreHook hook) {
  state_->RequireCreated("Set_Store_Hook");
  state_->store_hook = std::move(hook);
}

void Form::Process_Input(int start_id) { state_->Run(start_id); }

// Returns the form to its state before Create_Fields, so the next form starts with default colours
// and no hooks. The last key is kept, and LastFormKey still answers afterwards.
void Form::Dispose_fields() {
  state_->fields.clear();
  state_->created = false;
  state_->colors = kDefaultColors;
  state_->hook = nullptr;
  state_->store_hook = nullptr;
}

KeyCode Form::LastFormKey() const { return state_->last_key; }

}  // namespace scn
