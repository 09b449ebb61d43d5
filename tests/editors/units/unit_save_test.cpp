/*
 * Sends four units with positions off the map through the unit editor and the scenario save, on a
 * real file, then compares the whole file with a copy patched through the same helpers.
 */
#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/loaded_document.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "files/scenario_io.h"
#include "main_menu/file_commands.h"
#include "consoles/scripted/scripted_console.h"
#include "editors/units/unit_editor.h"

namespace scn {
namespace {

using test::Bytes;

// The low byte goes first, so 60 is stored as 3C 00.
void PutWord(Bytes& file, std::size_t at, unsigned value) {
  file[at] = static_cast<std::uint8_t>(value);
  file[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PlaceUnit(Bytes& file, int n, unsigned x, unsigned y, std::uint8_t deployed) {
  const std::size_t at = scnfile::UnitOffset(n);
  PutWord(file, at + unit::HexPositionX.offset, x);
  PutWord(file, at + unit::HexPositionY.offset, y);
  file[at + unit::UnitDeployed.offset] = deployed;
}

TEST(UnitEditorAndSave, TheSavedFileHoldsTheRepairedPositionsAndNothingElseChanges) {
  test::TempDir dir;
  const std::string path = test::In(dir, "units.scn");
  Bytes file = sample::RandomScenario(41, 4, 4, 9);
  PlaceUnit(file, 1, 60, 45, 2);
  PlaceUnit(file, 2, 60, 45, 1);
  PlaceUnit(file, 3, 60, 45, 3);
  PlaceUnit(file, 4, 17, 45, 0);
  test::WriteFile(path, file);

  ScriptedConsole console{key::Esc, key::Esc};  // leave the editor; close the saved box
  App app(console);
  test::LoadDocument(app.doc, path);
  EditUnitData(app);
  SaveScenarioFile(app);

  // Unit 3 needs no patch, as deployed value 3 leaves 60, 45 alone. For unit 4 only y changes: 17
  // is on the map, 45 is not.
  Bytes want = file;
  PlaceUnit(want, 1, 44, 39, 2);
  PlaceUnit(want, 2, 0, 0, 1);
  PlaceUnit(want, 4, 17, 0, 0);
  EXPECT_EQ(test::ReadBytes(path), want);
  // A key left over would mean that one of the two screens never asked for it.
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace scn
