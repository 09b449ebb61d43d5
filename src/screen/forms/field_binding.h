#pragma once
#include <span>
#include <string_view>

#include "format/record_field.h"
#include "screen/forms/field_value.h"
#include "screen/forms/form_engine.h"

namespace scn {

// Where a field sits on the screen and the look of its text.
struct FieldPlace {
  int id, column, row;
  std::string_view picture;
};

// One field of an editor's form: its place, the range of numbers it takes (the field table's
// row; 0 to 0: all its value holds) and where its value lives.
struct FieldBinding {
  FieldPlace place;
  unsigned min, max;
  FieldValue value;
};

// A field over `field` of the record whose bytes are `record`: the record field's range, its
// bytes as its value.
FieldBinding RecordBinding(FieldPlace place, const RecordField& field, std::span<std::uint8_t> record);

// The one way an editor binds its fields: each binding a field of the form's ring, bound to its
// value.
void BindRing(Form& form, std::span<const FieldBinding> bindings);

}  // namespace scn
