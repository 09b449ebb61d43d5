#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "screen/console.h"
#include "screen/forms/field_value.h"
#include "screen/key_codes.h"

namespace scn {

// What a key hook asks of the engine after it has looked at a key.
enum RefreshCode : int {
  kRefreshNothing = 0,
  kRefreshField = 1,       // redraw the current field from its bound variable
  kRefreshAll = 2,         // redraw every field from its variable
  kRefreshAllAndEnd = 99,  // redraw every field and end the form
};

// Called for every key before the engine acts on it. Setting key to 0 consumes it; changing
// field_id moves there as a movement key would.
using KeyHook = std::function<void(KeyCode& key, int& field_id, int& refresh)>;

// Called after the form has stored a value into a bound variable: on leaving a field, on F10 and
// on Alt-D with that field's id, and once with id 0 after Alt-E has stored every field.
using StoreHook = std::function<void(int field_id)>;

// A form that cannot be set up (more than 60 fields, a field off the screen, a call before
// Create_Fields, a field without position or binding) is a fault of the program. The engine shows
// the error line at column 1, row 12, waits for a key and throws this; main ends the program with
// its exit code, after the terminal has been given back.
struct FormSetupError : std::logic_error {
  using std::logic_error::logic_error;
  static constexpr int kExitCode = 10;
};

// The data-entry form engine. One form at a time: Create_Fields, Set_Colors, Add_Field and Bind
// for each field (the editors do both through BindRing), optionally Set_Key_Hook, then
// Process_Input, then Dispose_fields.
class Form {
 public:
  static constexpr int kMaxInputFields = 60;

  explicit Form(UiContext& ui);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void Create_Fields(int count);
  void Set_Colors(int active_fg, int active_bg, int other_fg, int other_bg, int message_fg,
                  int message_bg);
  void Add_Field(int id, int up, int down, int left, int right, int column, int row);
  // A field of the ring every form of the program is: Up and Left lead to the field before,
  // Down and Right to the one after, and the last and the first are each other's neighbours.
  void Add_Ring_Field(int id, int column, int row);
  // Binds field `id` to where its value lives. A number takes min to max; a max of 0 or below
  // min means all the value holds, a min above max means 0. A text takes any characters.
  void Bind(int id, FieldValue value, std::string_view picture, unsigned min = 0, unsigned max = 0);
  void Set_Key_Hook(KeyHook hook);
  void Set_Store_Hook(StoreHook hook);
  void Process_Input(int start_id);
  void Dispose_fields();
  KeyCode LastFormKey() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace scn
