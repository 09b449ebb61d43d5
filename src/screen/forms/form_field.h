#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "screen/forms/form_engine.h"

namespace scn::form {

inline constexpr std::uint8_t kEmptyPosition = 250;  // the small centred dot
inline constexpr std::size_t kMaxEditText = 80;

// One input field of a form: where it sits, what it is bound to, and its edit text. The edit
// text of a number may hold more digits than the picture has input positions; only the display
// is cut, so the stored value never changes unless the user changes its text. The first edit
// (typing, Backspace, Del) cuts the text to what is shown and works on that.
struct FormField {
  int id = 0;
  int up = 0, down = 0, left = 0, right = 0;
  int column = 0, row = 0;
  bool placed = false;

  std::optional<FieldValue> value;  // none until bound
  std::string picture;
  int min = 0, max = 0;

  std::string text;
  int cursor = 0;
  bool entered = false;  // entered during this run of the form

  bool IsNumber() const { return value && value->IsNumber(); }
  int InputPositions() const;
  int Width() const { return static_cast<int>(picture.size()); }
  // Screen column of input position `position` (0-based).
  int ColumnOf(int position) const;
  // The furthest the cursor may go: just after the text, at most the last input position.
  int LastCursorPosition() const;
  bool Accepts(int position, std::uint8_t ch) const;

  void LoadFromVariable();
  // Writes a text already validated; numbers are truncated to the variable's width.
  void StoreText(long number);
  void ClearAndStore();
};

// The cells of the field as shown: text in the input positions, dots beyond it, literals as
// they stand.
std::string DisplayCells(const FormField& field);

// Editing inside a field. Each returns false when the key is refused (the engine beeps).
bool TypeCharacter(FormField& field, std::uint8_t ch, bool insert_mode);
void DeleteBeforeCursor(FormField& field);
void DeleteUnderCursor(FormField& field);
void CursorLeft(FormField& field);
void CursorRight(FormField& field);
void CursorHome(FormField& field);
void CursorEnd(FormField& field);

}  // namespace scn::form
