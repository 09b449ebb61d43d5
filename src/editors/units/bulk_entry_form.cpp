/*
 * Binds a tool's fields to the values of its working copy, runs them as one form and reports
 * whether F10 ended it.
 */
#include "editors/units/bulk_entry_form.h"

#include <vector>

#include "editors/editor_screen.h"
#include "screen/forms/form_engine.h"

namespace scn {

bool RunEntryForm(App& app, std::span<const EntryField> fields, const std::function<FieldValue(int id)>& entry) {
  std::vector<FieldBinding> bindings;
  // entry is called once per field here, so what it refers to must last until the form ends.
  for (const EntryField& f : fields)
    bindings.push_back({f.place, f.range_of.min, f.range_of.max, entry(f.place.id)});
  Form form(app);
  form.Create_Fields(static_cast<int>(fields.size()));
  SetEditorColors(form);
  BindRing(form, bindings);
  form.Process_Input(1);
  const bool accepted = form.LastFormKey() == key::F10;
  form.Dispose_fields();
  return accepted;
}

}  // namespace scn
