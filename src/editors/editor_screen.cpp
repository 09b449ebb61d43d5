/*
 * Draws the common frame of the record editors and runs a form over one record. RunRecordForm
 * copies the record into a draft, binds a column of fields to the draft's bytes, and on each store
 * hands the whole draft to the document as a named undo step. The step's name is taken from the
 * screen's own texts, so changing a title or a label also changes what undo shows. The screen
 * beneath is saved first and restored at the end.
 */
#include "editors/editor_screen.h"

#include <string>
#include <utility>

#include "screen/pc/colour_sets.h"

namespace scn {

void DrawEditorScreen(TextScreen& screen, const EditorScreen& layout) {
  ShadowedWindow(screen, 1, 1, 80, 25, kLabelForeground, kWindowBackground, 2, kShadowDownRight);
  screen.WriteCentred(1, kLabelForeground, kWindowBackground, layout.title);
  screen.WriteCentred(25, kLabelForeground, kWindowBackground, layout.footer);
  // One corner, 78 line characters and one corner fill the 80 columns, so the line meets both
  // window edges.
  const std::string separator = "\xCC" + std::string(78, '\xCD') + "\xB9";
  screen.WriteAt(1, layout.separator_row, kLabelForeground, kWindowBackground, separator);
  WriteTexts(screen, layout.texts);
}

void SetEditorColors(Form& form) {
  const FormColours& c = kEditorFormColours;
  form.Set_Colors(c.active.foreground, c.active.background, c.other.foreground, c.other.background,
                  c.message.foreground, c.message.background);
}

namespace {
// Strips spaces only. The result points into the caller's text and must not outlive it; a blank
// text gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The fields one under the other from (column, first_row) down, bound to the record's bytes.
std::vector<FieldBinding> ColumnBindings(std::span<const RingField> fields, int column, int first_row,
                                         std::span<std::uint8_t> record) {
  std::vector<FieldBinding> bindings;
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const RingField& f = fields[static_cast<std::size_t>(i)];
    // Field ids count from 1 and rows follow the order of `fields`: with first_row 3, the third
    // field has id 3 and stands on row 5.
    bindings.push_back(RecordBinding({i + 1, column, first_row + i, f.picture}, f.field, record));
  }
  return bindings;
}

// The label before the colon of the row's text, "" for a row without one.
std::string_view LabelOfRow(std::span<const ScreenText> texts, int row) {
  // Texts on the row without a colon are passed over, so the first one with a colon gives the
  // label.
  for (const ScreenText& t : texts)
    if (t.row == row) {
      const std::string_view text(t.text);
      const auto colon = text.find(':');
      if (colon != std::string_view::npos) return Trimmed(text.substr(0, colon));
    }
  return {};
}
}  // namespace

// With the title "Edit Units", no subject and "Level:" on the row, the name is "Units: Level";
// with the subject "Unit 12" it is "Unit 12: Level".
std::string EditorStepName(const EditorScreen& layout, std::string_view subject, int row) {
  std::string name(subject);
  if (name.empty()) {
    std::string_view title = Trimmed(layout.title);
    if (title.starts_with("Edit ")) title.remove_prefix(5);
    name = title;
  }
  const std::string_view label = LabelOfRow(layout.texts, row);
  return label.empty() ? name : name + ": " + std::string(label);
}

void RunRecordForm(App& app, const EditorScreen& layout, std::span<const RingField> fields,
                   int column, RecordPlace record, KeyHook hook, std::string subject) {
  app.screen.SaveScreen(kEditorSlot);
  DrawEditorScreen(app.screen, layout);
  const std::span<const std::uint8_t> held = RecordBytes(app.doc.Records(), record.block, record.index);
  // The fields edit this copy because EditRecord finds a change by comparing against the
  // document's bytes. The bindings refer to its memory, so it must not be resized while the form
  // is in use.
  std::vector<std::uint8_t> draft(held.begin(), held.end());
  const std::vector<FieldBinding> bindings = ColumnBindings(fields, column, 3, draft);
  Form form(app);
  form.Create_Fields(static_cast<int>(bindings.size()));
  SetEditorColors(form);
  BindRing(form, bindings);
  if (hook) form.Set_Key_Hook(std::move(hook));
  form.Set_Store_Hook([&](int field_id) {
    // An id below 1 belongs to no binding; it gives row 0, where a layout with rows from 1 has no
    // label, so the step is named by its subject or title alone.
    const int row = field_id >= 1 ? bindings[static_cast<std::size_t>(field_id - 1)].place.row : 0;
    // A store that leaves the draft equal to the record adds no undo step.
    app.doc.EditRecord(record, draft, EditorStepName(layout, subject, row));
  });
  form.Process_Input(1);
  form.Dispose_fields();
  app.screen.RestoreScreen(kEditorSlot);
}

}  // namespace scn
