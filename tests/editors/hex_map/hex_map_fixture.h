#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "support/document_edits.h"
#include "support/map_files.h"
#include "editors/app.h"
#include "editors/hex_map/map_preview.h"
#include "consoles/scripted/scripted_console.h"

namespace scn::test {

// A loaded scenario with a blank map name, run inside an empty temp directory, so the preview
// finds a map file only when a test writes one.
class HexMapJourney : public ::testing::Test {
 protected:
  HexMapJourney() : cwd_(dir_.path()), app_(console_) { test::SetLoaded(app_.doc); }

  void WriteMap(const std::vector<std::uint8_t>& terrain) {
    WriteFile(dir_.path() / "TEST.MAP", MapFileBytes(45, 40, terrain));
    SetMapFileName(test::Records(app_.doc).general_map.Ptr(generalmap::MapFileName), "TEST.MAP");
  }
  void SetCell(int x, int y, std::array<std::uint8_t, 6> bytes) { test::Records(app_.doc).map.At(x, y).bytes = bytes; }
  void Keys(std::initializer_list<KeyCode> keys) { console_.Add(keys); }
  void Repeat(KeyCode key, int times) {
    for (int i = 0; i < times; ++i) console_.Add({key});
  }
  const TextScreen& At(std::size_t key_index) const { return console_.ScreenAtKey(key_index); }
  static Cell Hex(const TextScreen& s, int x, int y) { return s.At(HexScreenColumn(x), HexScreenRow(y)); }

  TempDir dir_;
  ScopedCurrentDir cwd_;
  ScriptedConsole console_;
  App app_;
};

}  // namespace scn::test
