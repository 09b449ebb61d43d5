#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "format/little_endian.h"
#include "screen/console.h"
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

// A 16-bit number a form field is bound to: a little-endian word inside a record's bytes, or a
// plain variable used as a working copy.
class WordRef {
 public:
  static WordRef LittleEndian(std::uint8_t* bytes) { return WordRef(bytes, nullptr); }
  static WordRef Host(std::uint16_t& variable) { return WordRef(nullptr, &variable); }
  std::uint16_t Get() const {
    return bytes_ ? ReadWord(bytes_) : *host_;
  }
  void Set(std::uint16_t value) const {
    if (bytes_) {
      WriteWord(bytes_, value);
    } else {
      *host_ = value;
    }
  }

 private:
  WordRef(std::uint8_t* bytes, std::uint16_t* host) : bytes_(bytes), host_(host) {}
  std::uint8_t* bytes_;
  std::uint16_t* host_;
};

// A form that cannot be set up (more than 60 fields, a field off the screen, a call before
// Create_Fields, a field without position or binding) is a fault of the program. The engine shows
// the error line at column 1, row 12, waits for a key and throws this; main ends the program with
// its exit code, after the terminal has been given back.
struct FormSetupError : std::logic_error {
  using std::logic_error::logic_error;
  static constexpr int kExitCode = 10;
};

// One row of an editor's field table: where the field sits, its neighbours, its picture and
// range, and the record field it is bound to (offset and width 1 = byte, 2 = little-endian word).
// A field of a record as a ring form places it: see Add_Ring_Field.
struct FieldLayout {
  int id, column, row;
  std::string_view picture;
  int min, max;
  std::uint16_t offset;
  std::uint8_t width;
};

// The data-entry form engine. One form at a time: Create_Fields, Set_Colors, Add_Field and one
// Bind_* per field, optionally Set_Key_Hook, then Process_Input, then Dispose_fields.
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
  void Bind_Byte(int id, std::uint8_t& variable, std::string_view picture, int min, int max);
  void Bind_Word(int id, WordRef variable, std::string_view picture, int min, int max);
  void Bind_String(int id, std::string& variable, std::string_view picture);
  void Set_Key_Hook(KeyHook hook);
  void Set_Store_Hook(StoreHook hook);
  void Process_Input(int start_id);
  void Dispose_fields();
  KeyCode LastFormKey() const;

  // Adds and binds every row of a field table to the bytes of one record.
  void Add_Record_Fields(std::span<const FieldLayout> table, std::uint8_t* record);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace scn
