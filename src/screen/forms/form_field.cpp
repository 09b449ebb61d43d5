/*
 * Holds the editing rules of a single field: how its picture maps to cursor positions and screen
 * columns, and how keys change its edit text. LoadFromVariable fills the text from the bound
 * value, the editing functions change the text and the cursor, and StoreText writes the result
 * back. The cursor counts input positions, not cells, and never lies past the end of the text,
 * which the insert and erase calls rely on.
 */
#include "screen/forms/form_field.h"

#include <algorithm>

namespace scn::form {

namespace {
bool IsInputMark(char c) { return c == '#' || c == '*'; }

// Literals are skipped in the count: in "##/##" position 2 is the mark after the slash. A position
// past the last mark gives '\0', which Accepts refuses.
char MarkAt(const FormField& field, int position) {
  int seen = 0;
  for (char c : field.picture)
    if (IsInputMark(c) && seen++ == position) return c;
  return '\0';
}

// Zero shows as an empty field, so the user need not delete a 0 before typing.
std::string FormatNumber(unsigned value) { return value == 0 ? std::string() : std::to_string(value); }

// A stored value longer than the field keeps its hidden characters only while the user leaves
// the text alone: an edit works on the characters shown, so what the field shows is what it
// stores ("25" typed over the "20" shown of 200 is 25, not 250).
void CutToShown(FormField& field) {
  const auto positions = static_cast<std::size_t>(field.InputPositions());
  if (field.text.size() > positions) field.text.resize(positions);
}
}  // namespace

int FormField::InputPositions() const {
  return static_cast<int>(std::count_if(picture.begin(), picture.end(), IsInputMark));
}

int FormField::ColumnOf(int position) const {
  int seen = 0;
  // With "##/##" at column 10, position 2 is the cell at index 3, so the result is column 13.
  for (int i = 0; i < Width(); ++i)
    if (IsInputMark(picture[static_cast<std::size_t>(i)]) && seen++ == position) return column + i;
  return column;
}

int FormField::LastCursorPosition() const {
  const int positions = InputPositions();
  if (positions == 0) return 0;
  // With three positions, a text of 1 gives 1, but a text of 3 gives 2, as there is no position
  // after the last mark.
  return std::min(static_cast<int>(text.size()), positions - 1);
}

bool FormField::Accepts(int position, std::uint8_t ch) const {
  switch (MarkAt(*this, position)) {
    case '#':
      // Only the single character is judged here; a text such as 1-2 gets in and is left to the
      // number check on leaving the field.
      return ch == '-' || ch == '.' || ch == 'E' || ch == 'e' || (ch >= '0' && ch <= '9');
    case '*':
      return ch >= 32;
    default:
      return false;
  }
}

void FormField::LoadFromVariable() {
  if (!value) text.clear();
  else if (value->IsNumber()) text = FormatNumber(value->Number());
  else text = value->GetText().substr(0, kMaxEditText);
  cursor = std::min(cursor, LastCursorPosition());
}

void FormField::StoreText(long number) {
  if (!value) return;
  if (value->IsNumber()) {
    value->SetNumber(static_cast<unsigned>(number));
    return;
  }
  // A longer text keeps its tail as long as the text shown of it was not changed.
  if (value->GetText().substr(0, kMaxEditText) != text) value->SetText(text);
}

void FormField::ClearAndStore() {
  // The text goes first because StoreText writes it for a text field; a number takes the 0
  // instead.
  text.clear();
  cursor = 0;
  StoreText(0);
}

std::string DisplayCells(const FormField& field) {
  std::string cells = field.picture;
  int position = 0;
  for (char& c : cells) {
    if (!IsInputMark(c)) continue;
    const auto index = static_cast<std::size_t>(position++);
    c = index < field.text.size() ? field.text[index] : static_cast<char>(kEmptyPosition);
  }
  return cells;
}

bool TypeCharacter(FormField& field, std::uint8_t ch, bool insert_mode) {
  const int positions = field.InputPositions();
  if (positions == 0 || !field.Accepts(field.cursor, ch)) return false;
  const auto cursor = static_cast<std::size_t>(field.cursor);
  const char c = static_cast<char>(ch);
  const bool full = static_cast<int>(field.text.size()) >= positions;
  // Refused before CutToShown, so a key that has no effect does not cost a long value its hidden
  // characters.
  if (insert_mode && full && positions > 1) return false;
  CutToShown(field);
  if (insert_mode && full) {
    field.text.assign(1, c);  // a single position is replaced
    return true;
  }
  if (insert_mode) {
    field.text.insert(cursor, 1, c);
  } else if (cursor < field.text.size()) {
    field.text[cursor] = c;
  } else {
    field.text.push_back(c);
  }
  // The cursor stays on the last position when the field is full, so further typing in overwrite
  // mode replaces the last character.
  field.cursor = std::min(field.cursor + 1, positions - 1);
  return true;
}

void DeleteBeforeCursor(FormField& field) {
  if (field.cursor == 0) return;
  // Cut before erasing, or a hidden character would slide into view: Backspace after the 2 in the
  // "20" shown of 200 leaves 0, not 00.
  CutToShown(field);
  const auto at = static_cast<std::size_t>(field.cursor - 1);
  if (at < field.text.size()) field.text.erase(at, 1);
  --field.cursor;
}

void DeleteUnderCursor(FormField& field) {
  CutToShown(field);
  const auto at = static_cast<std::size_t>(field.cursor);
  if (at < field.text.size()) field.text.erase(at, 1);
}

void CursorLeft(FormField& field) { field.cursor = std::max(field.cursor - 1, 0); }
void CursorRight(FormField& field) {
  field.cursor = std::min(field.cursor + 1, field.LastCursorPosition());
}
void CursorHome(FormField& field) { field.cursor = 0; }
void CursorEnd(FormField& field) { field.cursor = field.LastCursorPosition(); }

}  // namespace scn::form
