#include "editors/hex_map/hex_edit_form.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "editors/editor_screen.h"
#include "screen/forms/field_binding.h"
#include "screen/forms/form_engine.h"

namespace scn {

namespace {
using namespace hexcell;

constexpr int kFieldCount = 17;
constexpr int kNameField = 17;

// One field of the form's ring on the panel's value cells; fields 1 to 16 edit these bit fields
// of the cell, each over every value its bits hold.
struct HexFormField {
  FieldPlace place;
  BitField bits;
};

constexpr std::array<HexFormField, kFieldCount - 1> kBitFieldForm{{
    {{1, 63, 8, "##"}, OwnershipCountry},
    {{2, 63, 9, "#"}, OwnershipPlayer},
    {{3, 63, 13, "#"}, SupplyPlayer1},
    {{4, 63, 14, "#"}, SupplyPlayer2},
    {{5, 63, 15, "#"}, SupplyPlayer3},
    {{6, 63, 16, "#"}, SupplyPlayer4},
    {{7, 63, 20, "#"}, AxisBrilliant},
    {{8, 63, 21, "#"}, AxisVictory},
    {{9, 63, 22, "#"}, AxisTactical},
    {{10, 63, 25, "#"}, AlliedBrilliant},
    {{11, 63, 26, "#"}, AlliedVictory},
    {{12, 63, 27, "#"}, AlliedTactical},
    {{13, 63, 31, "#"}, DeploymentPlayer1},
    {{14, 63, 32, "#"}, DeploymentPlayer2},
    {{15, 63, 33, "#"}, DeploymentPlayer3},
    {{16, 63, 34, "#"}, DeploymentPlayer4},
}};
constexpr FieldPlace kNameEntryPlace{kNameField, 63, 41, "#####"};

std::vector<FieldBinding> Bindings(HexCell& draft) {
  std::vector<FieldBinding> bindings;
  for (const HexFormField& f : kBitFieldForm)
    bindings.push_back({f.place, 0, f.bits.Max(), FieldValue::Bits(draft.bytes[f.bits.byte], f.bits)});
  bindings.push_back(RecordBinding(kNameEntryPlace, NameEntry, draft.bytes));
  return bindings;
}

// "Hex (12,7)", the position as the panel shows it, counted from 0.
std::string HexStepName(int x, int y) {
  return "Hex (" + std::to_string(x - 1) + "," + std::to_string(y - 1) + ")";
}
}  // namespace

// The form edits a draft of the cell. The name entry reaches the cell when the user leaves its
// field, the bit fields on F10 only; what F10 stores is part of the one step of the F10.
void EditHexCell(App& app, int x, int y) {
  const RecordPlace place{BlockId::kMap, static_cast<std::size_t>((y - 1) * kMapColumns + (x - 1))};
  HexCell draft = app.doc.Records().map.At(x, y);
  const std::vector<FieldBinding> bindings = Bindings(draft);

  Form form(app);
  form.Create_Fields(kFieldCount);
  SetEditorColors(form);
  BindRing(form, bindings);
  form.Set_Store_Hook([&](int field_id) {
    if (form.LastFormKey() == key::F10 || (field_id != kNameField && field_id != 0)) return;
    HexCell named = app.doc.Records().map.At(x, y);
    named.Set(NameEntry, draft.Get(NameEntry));
    app.doc.EditRecord(place, named.bytes, HexStepName(x, y) + ": Name entry");
  });
  try {
    form.Process_Input(1);
  } catch (...) {
    // A stop (the terminal closed) ends the form at once: the fields left are kept, as F10
    // keeps them, for the copy of the unsaved changes.
    app.doc.EditRecord(place, draft.bytes, HexStepName(x, y));
    throw;
  }
  const bool accepted = form.LastFormKey() == key::F10;
  form.Dispose_fields();

  if (accepted) app.doc.EditRecord(place, draft.bytes, HexStepName(x, y));
  app.screen.HideCursor();
}

}  // namespace scn
