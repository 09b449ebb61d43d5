/*
 * Turns record fields into bindings and puts lists of them on a form's ring, each placed before it
 * is bound so that Bind can check the picture's width.
 */
#include "screen/forms/field_binding.h"

namespace scn {

FieldBinding RecordBinding(FieldPlace place, const RecordField& field, std::span<std::uint8_t> record) {
  return {place, field.min, field.max, FieldValue::InRecord(record, field)};
}

void BindRing(Form& form, std::span<const FieldBinding> bindings) {
  for (const FieldBinding& b : bindings) {
    form.Add_Ring_Field(b.place.id, b.place.column, b.place.row);
    form.Bind(b.place.id, b.value, b.place.picture, b.min, b.max);
  }
}

}  // namespace scn
