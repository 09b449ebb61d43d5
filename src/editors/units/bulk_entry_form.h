#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "editors/app.h"
#include "format/records.h"
#include "screen/forms/field_binding.h"
#include "editors/units/bulk_window.h"
#include "editors/units/unit_steps.h"

namespace scn {

// One entry field of a tool's form: its place and the unit field whose range it takes. Its value
// lives in a working copy of the tool, never in a record.
struct EntryField {
  FieldPlace place;
  RecordField range_of;
};

// Runs the form of the fields, each bound to entry(id), from field 1; true when F10 ended it.
bool RunEntryForm(App& app, std::span<const EntryField> fields, const std::function<FieldValue(int id)>& entry);

// A tool whose window holds a form of entries: the entries start at 0 on every opening, F10
// hands them to apply, and any other end of the form changes nothing.
template <typename Entries>
void RunFormTool(App& app, const ToolWindow& window, std::span<const EntryField> fields,
                 FieldValue (*entry_of)(Entries& entries, int id),
                 void (*apply)(std::span<UnitRecord> units, const Entries& entries)) {
  OpenToolWindow(app, window);
  Entries entries{};
  if (RunEntryForm(app, fields, [&](int id) { return entry_of(entries, id); }))
    EditUnitsInOneStep(app, window.step, [&](std::span<UnitRecord> units) { apply(units, entries); });
  CloseToolWindow(app);
}

}  // namespace scn
