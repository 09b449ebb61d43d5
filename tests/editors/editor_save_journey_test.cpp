// The three record editors reached from the main menu over a scenario file on disk, saved with F9.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "support/file_bytes.h"
#include "support/loaded_document.h"
#include "editors/editor_journey.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "files/scenario_io.h"

namespace scn {
namespace {

using test::Bytes;

struct SavedJourney {
  SavedJourney() : path(test::In(dir, "TEST.SCN")), original(sample::DemoScenario()) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(original.data()), static_cast<std::streamsize>(original.size()));
    test::LoadDocument(j.app.doc, path);
  }
  Bytes Saved() const { return test::ReadBytes(path); }

  test::TempDir dir;
  std::string path;
  Bytes original;
  test::EditorJourney j;
};

TEST(EditorSaveJourney, EditsOfAllThreeEditorsReachTheFile) {
  SavedJourney s;
  // Header: Selection 0 -> 1, Up wraps to Ground, 0 -> 1, F10. Player 3: main country 23 -> 7.
  // General map: the map name cleared and typed anew. Then F9 and its box.
  s.j.Run("<F1>1<Up>1<F10>"
          "<F2><F3><BS><BS>7<Down><Esc><Esc>"
          "<F4><AltD>EAST.MAP<Down><Esc>"
          "<F9><Esc><Esc>");
  Bytes expected = s.original;
  expected[scnfile::kHeaderOffset + header::Selection.offset] = 1;
  expected[scnfile::kHeaderOffset + header::Ground.offset] = 1;
  expected[scnfile::kPlayersOffset + 2 * PlayerRecord::kSize + player::MainCountry.offset] = 7;
  std::memcpy(expected.data() + scnfile::kGeneralMapOffset, "EAST.MAP\0\0\0\0\0\0\0\0\0\0\0\0", 20);
  EXPECT_EQ(s.Saved(), expected);
}

TEST(EditorSaveJourney, OpeningAndLeavingTheEditorsChangesNoByte) {
  SavedJourney s;
  s.j.Run("<F1><Down><Up><F10><F2><F1><Up><Down><F10><Esc><F4><Down><Down><Down><F10><F4><Esc><F9><Esc><Esc>");
  EXPECT_EQ(s.Saved(), s.original);
}

}  // namespace
}  // namespace scn
