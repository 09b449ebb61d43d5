#include "editors/hex_map/hex_edit_form.h"

#include <array>
#include <string>

#include "editors/editor_screen.h"
#include "screen/forms/form_engine.h"

namespace scn {

namespace {
using namespace hexcell;

constexpr int kFieldCount = 17;
constexpr int kNameField = 17;

// One field of the form's ring on the panel's value cells; fields 1 to 16 edit copies of these
// bit fields, each over every value its bits hold.
struct HexFormField {
  int id, column, row;
  std::string_view picture;
  BitField bits;
};

constexpr std::array<HexFormField, kFieldCount - 1> kBitFieldForm{{
    {1, 63, 8, "##", OwnershipCountry},
    {2, 63, 9, "#", OwnershipPlayer},
    {3, 63, 13, "#", SupplyPlayer1},
    {4, 63, 14, "#", SupplyPlayer2},
    {5, 63, 15, "#", SupplyPlayer3},
    {6, 63, 16, "#", SupplyPlayer4},
    {7, 63, 20, "#", AxisBrilliant},
    {8, 63, 21, "#", AxisVictory},
    {9, 63, 22, "#", AxisTactical},
    {10, 63, 25, "#", AlliedBrilliant},
    {11, 63, 26, "#", AlliedVictory},
    {12, 63, 27, "#", AlliedTactical},
    {13, 63, 31, "#", DeploymentPlayer1},
    {14, 63, 32, "#", DeploymentPlayer2},
    {15, 63, 33, "#", DeploymentPlayer3},
    {16, 63, 34, "#", DeploymentPlayer4},
}};
constexpr HexFormField kNameEntryField{kNameField, 63, 41, "#####", {}};

using Copies = std::array<std::uint8_t, kBitFieldForm.size()>;

Copies Unpacked(const HexCell& cell) {
  Copies copies{};
  for (std::size_t i = 0; i < kBitFieldForm.size(); ++i)
    copies[i] = static_cast<std::uint8_t>(cell.Get(kBitFieldForm[i].bits));
  return copies;
}

// Writes back only the bits the form shows; every other bit of the cell keeps its value.
void PackInto(HexCell& cell, const Copies& copies) {
  for (std::size_t i = 0; i < kBitFieldForm.size(); ++i) cell.Set(kBitFieldForm[i].bits, copies[i]);
}

void AddField(Form& form, const HexFormField& f) {
  form.Add_Ring_Field(f.id, f.column, f.row);
}

// "Hex (12,7)", the position as the panel shows it, counted from 0.
std::string HexStepName(int x, int y) {
  return "Hex (" + std::to_string(x - 1) + "," + std::to_string(y - 1) + ")";
}
}  // namespace

void EditHexCell(App& app, int x, int y) {
  HexCell& cell = app.doc.map.At(x, y);
  Copies copies = Unpacked(cell);

  Form form(app);
  form.Create_Fields(kFieldCount);
  SetEditorColors(form);
  for (const HexFormField& f : kBitFieldForm) AddField(form, f);
  AddField(form, kNameEntryField);
  for (std::size_t i = 0; i < kBitFieldForm.size(); ++i) {
    const HexFormField& f = kBitFieldForm[i];
    form.Bind_Byte(f.id, copies[i], f.picture, 0, static_cast<int>(f.bits.Max()));
  }
  form.Bind_Word(kNameField, WordRef::LittleEndian(cell.Ptr(NameEntry)), kNameEntryField.picture,
                 static_cast<int>(NameEntry.min), static_cast<int>(NameEntry.max));
  // The name entry reaches the cell when the user leaves its field; what F10 stores is part of
  // the one step of the F10.
  form.Set_Store_Hook([&](int) {
    if (form.LastFormKey() != key::F10)
      app.doc.history.Record(app.doc, HexStepName(x, y) + ": Name entry");
  });
  try {
    form.Process_Input(1);
  } catch (...) {
    // A stop (the terminal closed) ends the form at once: the fields left are kept, as F10
    // keeps them, for the copy of the unsaved changes.
    PackInto(cell, copies);
    throw;
  }
  const bool accepted = form.LastFormKey() == key::F10;
  form.Dispose_fields();

  if (accepted) {
    PackInto(cell, copies);
    app.doc.history.Record(app.doc, HexStepName(x, y));
  }
  app.screen.HideCursor();
}

}  // namespace scn
