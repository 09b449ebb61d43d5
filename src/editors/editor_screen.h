#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editors/app.h"
#include "format/pc_colors.h"
#include "format/record_field.h"
#include "screen/pc/colour_sets.h"
#include "screen/forms/field_binding.h"
#include "screen/forms/form_engine.h"
#include "screen/window.h"

namespace scn {

inline constexpr int kEditorSlot = 3;

// The full-screen window of a record editor: title on the top frame, keys on the bottom frame,
// a separator row above the notes, and the labels and notes.
struct EditorScreen {
  std::string_view title;
  std::string_view footer;
  int separator_row;
  std::span<const ScreenText> texts;
};
void DrawEditorScreen(TextScreen& screen, const EditorScreen& layout);

// The three colour pairs every form of the editors uses: active field, other fields, message line.
void SetEditorColors(Form& form);

// One field of a form whose fields stand one under the other in a column, in the order of the
// form's ring. The range is the record field's own.
struct RingField {
  RecordField field;
  std::string_view picture;
};

// The whole life of a record editor whose fields all lie in one record: saves the screen in
// slot 3, draws the window, runs the form of the ring from (column, 3) down, puts the screen back.
// A number field edits a byte or a word of the record, a text field its run of characters.
// The form edits a draft of the record; each value stored goes to the document as an edit of the
// record (EditRecord), a step of the edit history named "<subject>: <label of its row>"; the
// subject is the title without its "Edit" unless given.
void RunRecordForm(App& app, const EditorScreen& layout, std::span<const RingField> fields,
                   int column, RecordPlace record, KeyHook hook = nullptr,
                   std::string subject = {});

// "Scenario data: Date day": the editor's subject and the label left of the field at `row`.
std::string EditorStepName(const EditorScreen& layout, std::string_view subject, int row);

}  // namespace scn
