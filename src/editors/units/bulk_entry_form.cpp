/*
 * Runs a ring of entry fields bound to the caller's own variables. The type of the pointer that
 * entry(id) returns decides between a byte and a word binding, while the limits come from the unit
 * field the entry stands for.
 */
#include "editors/units/bulk_entry_form.h"

#include "editors/editor_screen.h"
#include "screen/forms/form_engine.h"

namespace scn {

namespace {
void BindEntry(Form& form, const EntryField& f, EntryVariable variable) {
  const int min = static_cast<int>(f.range_of.min), max = static_cast<int>(f.range_of.max);
  if (auto* byte = std::get_if<std::uint8_t*>(&variable))
    form.Bind_Byte(f.id, **byte, f.picture, min, max);
  else
    form.Bind_Word(f.id, WordRef::Host(*std::get<std::uint16_t*>(variable)), f.picture, min, max);
}
}  // namespace

bool RunEntryForm(App& app, std::span<const EntryField> fields,
                  const std::function<EntryVariable(int id)>& entry) {
  Form form(app);
  form.Create_Fields(static_cast<int>(fields.size()));
  SetEditorColors(form);
  for (const EntryField& f : fields) {
    form.Add_Ring_Field(f.id, f.column, f.row);
    BindEntry(form, f, entry(f.id));
  }
  // The variables behind the bound pointers must stay alive until this returns.
  form.Process_Input(1);
  // Read before the fields are disposed of.
  const bool accepted = form.LastFormKey() == key::F10;
  form.Dispose_fields();
  return accepted;
}

}  // namespace scn
