/*
 * Edits one unit through a private copy of its record. EditUnitRecord binds the 47 fields of
 * kFields to the bytes of that draft, and each time the form stores a value the store hook sends
 * the whole draft to the document as a named step. The field id ties the parts together: it picks
 * the help title and, through kFields, the panel row whose label names the step. The draft and the
 * bindings have to stay alive until Process_Input returns.
 */
#include "editors/units/unit_form.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "editors/editor_screen.h"
#include "format/records.h"
#include "screen/forms/field_binding.h"
#include "screen/forms/form_engine.h"
#include "editors/units/unit_help_pages.h"
#include "editors/units/unit_info_panel.h"

namespace scn {

namespace {
constexpr int kFieldCount = 47;
// The value column of the info panel, so the fields lie over the values shown there.
constexpr int kColumn = 70;

// A field of the form's ring, in the value column, over a field of the unit's record.
struct UnitFormField {
  FieldPlace place;
  RecordField field;
};
constexpr UnitFormField UnitField(int id, int row, std::string_view picture, const RecordField& field) {
  return {{id, kColumn, row, picture}, field};
}

// Ids run by colour group: "Change freely." (rows 33 to 49), "Not recomend to change." (rows 3
// to 17), "Unknown." (rows 18 to 32). Row 2, the hex position, has no field.
constexpr UnitFormField kFields[] = {
    UnitField(1, 33, "###", unit::NameSelector),
    UnitField(2, 34, "#####", unit::NameEntry),
    UnitField(3, 35, "##", unit::LeaderIndex),
    UnitField(4, 36, "#####", unit::ExperienceLevel),
    UnitField(5, 37, "###", unit::ExperienceBar),
    UnitField(6, 38, "###", unit::Reinforcement),
    UnitField(7, 39, "###", unit::Entrenchment),
    UnitField(8, 40, "##", unit::TotalStrength),
    UnitField(9, 41, "##", unit::CurrentStrength),
    UnitField(10, 42, "###", unit::AdDestroyed),
    UnitField(11, 43, "###", unit::AtDestroyed),
    UnitField(12, 44, "###", unit::AtyDestroyed),
    UnitField(13, 45, "###", unit::InfDestroyed),
    UnitField(14, 46, "###", unit::RcnDestroyed),
    UnitField(15, 47, "###", unit::TkDestroyed),
    UnitField(16, 48, "###", unit::FtrDestroyed),
    UnitField(17, 49, "###", unit::TbAtpDestroyed),
    UnitField(18, 3, "#####", unit::UnitNumber),
    UnitField(19, 4, "#####", unit::PlayerUnitCount),
    UnitField(20, 5, "#", unit::Player),
    UnitField(21, 6, "##", unit::Country),
    UnitField(22, 7, "#", unit::Side),
    UnitField(23, 8, "#####", unit::UnitCode),
    UnitField(24, 9, "#####", unit::UnitAppearance),
    UnitField(25, 10, "###", unit::Movement),
    UnitField(26, 11, "###", unit::DoubleAmmo),
    UnitField(27, 12, "#####", unit::UnitMountCode),
    UnitField(28, 13, "#####", unit::TransportType),
    UnitField(29, 14, "###", unit::TransporterFuel),
    UnitField(30, 15, "###", unit::LeadersUnknown),
    UnitField(31, 16, "#", unit::UnitDeployed),
    UnitField(32, 17, "##", unit::UnitDirection),
    UnitField(33, 18, "#####", unit::Unknown24),
    UnitField(34, 19, "#####", unit::Unknown43),
    UnitField(35, 20, "#####", unit::Unknown45),
    UnitField(36, 21, "#####", unit::Unknown47),
    UnitField(37, 22, "###", unit::Unknown49),
    UnitField(38, 23, "###", unit::Unknown62),
    UnitField(39, 24, "###", unit::Unknown63),
    UnitField(40, 25, "###", unit::Unknown64),
    UnitField(41, 26, "###", unit::Unknown0),
    UnitField(42, 27, "###", unit::Unknown2),
    UnitField(43, 28, "###", unit::Unknown3),
    UnitField(44, 29, "###", unit::Unknown4),
    UnitField(45, 30, "###", unit::Unknown5),
    UnitField(46, 31, "###", unit::Unknown6),
    UnitField(47, 32, "###", unit::Unknown7),
};
// Checks the count only; the ids must also run from 1 to 47 in order, since UnitStepName takes
// kFields[id - 1].
static_assert(std::size(kFields) == kFieldCount);

// A run of neighbouring field ids that share a page. The title, blanks included, is the key for
// FindUnitHelpPage, which throws on one it does not know.
struct HelpForFields {
  int first_id, last_id;
  std::string_view title;
};

// Field 30 ("Leaders unknown") has no page.
constexpr HelpForFields kHelpPages[] = {
    {1, 1, " Name Selecter "},
    {2, 2, " Name entry "},
    {3, 3, " Leader Index "},
    {4, 4, " Experinice Level "},
    {5, 5, " Experince bar "},
    {6, 6, " Arrrive as reinforcements "},
    {7, 7, " Entrenchment "},
    {8, 8, " Total strenght "},
    {9, 9, " Current strenght "},
    {10, 17, " XX destroyed "},
    {18, 19, " Unit/player number "},
    {20, 20, " Player "},
    {21, 21, " Country "},
    {22, 22, " Side "},
    {23, 23, " Unit code "},
    {24, 24, " Unit apperence "},
    {25, 25, " Movement "},
    {26, 26, " Dobbelt ammo "},
    {27, 27, " Unit mount code "},
    {28, 28, " Transporter type "},
    {29, 29, " Transporter fuel "},
    {31, 31, " Unit deployed "},
    {32, 32, " Unit direction "},
    {33, 47, " Unknown "},
};

std::optional<std::string_view> HelpTitleOfField(int field_id) {
  // Both ends count: ids 10 to 17 give " XX destroyed ", while 30 lies between two ranges and
  // gives none.
  for (const HelpForFields& h : kHelpPages)
    if (field_id >= h.first_id && field_id <= h.last_id) return h.title;
  return std::nullopt;
}
// "Unit 12: Experince level", for the field's panel label; id 0 stands for all fields (Alt-E).
std::string UnitStepName(int unit_number, int field_id) {
  const std::string unit = "Unit " + std::to_string(unit_number) + ": ";
  // Checked before the lookup, as id 0 would read kFields[-1].
  if (field_id < 1 || field_id > kFieldCount) return unit + "all fields";
  // Id 4 is kFields[3] on row 36, so that row's label ends the name.
  return unit + std::string(UnitPanelLabel(kFields[field_id - 1].place.row));
}
}  // namespace

void UnitFieldHelpHook(UiContext& ui, KeyCode& key, int field_id) {
  if (key != key::F2) return;
  if (const auto title = HelpTitleOfField(field_id)) ShowUnitHelpPage(ui, FindUnitHelpPage(*title));
  // Cleared with or without a page, so F2 does nothing on field 30.
  key = key::None;
}

void EditUnitRecord(App& app, int unit_number) {
  // Comes first, because unit 0 would turn into a huge index in the cast below.
  if (unit_number < 1 || unit_number > kMaxUnits)
    throw std::out_of_range("unit form opened on unit " + std::to_string(unit_number));
  // The document counts units from 1, the block's records from 0: unit 12 is record 11.
  const RecordPlace place{BlockId::kUnits, static_cast<std::size_t>(unit_number - 1)};
  // A copy: the form changes these bytes, and the document learns of it only through the store
  // hook.
  UnitRecord draft = app.doc.Unit(unit_number);
  std::vector<FieldBinding> bindings;
  // The bindings work on draft.bytes itself, so the draft must not move or go out of scope while
  // the form runs.
  for (const UnitFormField& f : kFields) bindings.push_back(RecordBinding(f.place, f.field, draft.bytes));
  Form form(app);
  form.Create_Fields(kFieldCount);
  SetEditorColors(form);
  BindRing(form, bindings);
  form.Set_Key_Hook([&app](KeyCode& key, int& field_id, int&) { UnitFieldHelpHook(app, key, field_id); });
  form.Set_Store_Hook([&](int field_id) {
    // The whole record goes over, and the draft still holds the values stored earlier in this
    // form, so a later step keeps them.
    app.doc.EditRecord(place, draft.bytes, UnitStepName(unit_number, field_id));
  });
  form.Process_Input(1);
  form.Dispose_fields();
  app.screen.HideCursor();
}

}  // namespace scn
