#include "editors/general_map/general_map_editor.h"

#include <algorithm>
#include <string>

#include "editors/must_load_box.h"
#include "editors/editor_screen.h"

namespace scn {

namespace {
constexpr int W = kLabelForeground, B = kWindowBackground;

constexpr ScreenText kTexts[] = {
    {3, 3, W, B, "Map file :                       Scenario map file"},
    {3, 4, W, B, "TXT file :                       Scenario intro TXT file"},
    {3, 5, W, B, "Made     :                       0:ZOK (gray) 1:user (blue)"},
    {3, 20, W, B, "If you set \"made\"=0 you have to move it to the scenario dir.(+txt)"},
    {3, 21, W, B, "No data in a field, means a 0."},
};

constexpr EditorScreen kScreen{" Edit General map data ", " ESC : Exit  F10 : Use ", 19, kTexts};

constexpr std::string_view kNamePicture = "********************";
constexpr RingField kFields[] = {
    {generalmap::MapFileName, kNamePicture},
    {generalmap::IntroTextFileName, kNamePicture},
    {generalmap::MadeBy, "### "},
};

// All 20 bytes as a text, bytes of value 0 and blanks included.
std::string NameText(const GeneralMapRecord& record, const RecordField& name) {
  const std::uint8_t* first = record.Ptr(name);
  return std::string(first, first + name.width);
}

// The text from the first byte on; bytes past a shortened text become 0, so the name ends
// exactly where the text ends for every reader of the record.
void StoreName(GeneralMapRecord& record, const RecordField& name, const std::string& text) {
  std::uint8_t* first = record.Ptr(name);
  std::fill(first, first + name.width, std::uint8_t{0});
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), name.width), first);
}
}  // namespace

void EditGeneralMapData(App& app) {
  if (!ScenarioLoadedOrSaySo(app)) return;
  GeneralMapRecord& record = app.doc.general_map;
  app.screen.SaveScreen(kEditorSlot);
  DrawEditorScreen(app.screen, kScreen);

  Form form(app);
  form.Create_Fields(3);
  SetEditorColors(form);
  for (const FieldLayout& f : ColumnRing(kFields, 14, 3))
    form.Add_Ring_Field(f.id, f.column, f.row);
  std::string map_file_text = NameText(record, generalmap::MapFileName);
  std::string intro_file_text = NameText(record, generalmap::IntroTextFileName);
  form.Bind_String(1, map_file_text, kNamePicture);
  form.Bind_String(2, intro_file_text, kNamePicture);
  form.Bind_Byte(3, *record.Ptr(generalmap::MadeBy), kFields[2].picture,
                 static_cast<int>(generalmap::MadeBy.min), static_cast<int>(generalmap::MadeBy.max));
  // Only "Made" is bound to the record; a name reaches it the moment its working text is stored
  // (leaving the field, F10, Alt-D, Alt-E), so whatever ends the form, a stop by a signal too,
  // every field left is in the record.
  form.Set_Store_Hook([&](int field_id) {
    if (field_id == 1 || field_id == 0) StoreName(record, generalmap::MapFileName, map_file_text);
    if (field_id == 2 || field_id == 0) StoreName(record, generalmap::IntroTextFileName, intro_file_text);
    const int row = field_id == 0 ? 0 : 2 + field_id;
    app.doc.history.Record(app.doc, EditorStepName(kScreen, {}, row));
  });
  form.Process_Input(1);
  form.Dispose_fields();
  app.screen.RestoreScreen(kEditorSlot);
}

}  // namespace scn
