// Runs one journey (a folder of tests/journeys) in the scripted console and prints what it
// ends on: the screen as text and its colour map. With --write: the screen into the folder's
// screen.txt and colours.txt and what it wrote into written.txt, to be read and checked before
// they are committed. --dir runs it in another working folder than the journey's own.
// With --json it runs nothing and gives the page's tests the journey as its files hold it: the
// working folder and the fixture it starts from, the files another program writes at a <disk>
// step, the keys as the page's keyboard presses them ({"disk": true} for that step),
// the screen of screen.txt and colours.txt as the page's test interface gives a screen, and the
// files of written.txt, the glyph table, by which the page's cells compare with them (code 0
// and the space show the same blank, which screen.txt cannot tell apart), and the PC palette
// its colours are.
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>

#include "format/pc_colors.h"
#include "support/journey_expected.h"

namespace {

using namespace scn::test;

// The palette by colour number, each as 0xRRGGBB.
std::string PaletteJson() {
  std::string json = "[";
  for (const scn::PcColour& colour : scn::kPcPalette)
    json += (colour.number ? ", " : "") + std::to_string(colour.rgb);
  return json + "]";
}

std::string Json(const Journey& journey, const std::string& folder) {
  const Fixture fixture = MakeFixture(journey.fixture);
  std::string keys = "[";
  for (std::size_t i = 0; i < journey.steps.size(); ++i) {
    const JourneyStep& step = journey.steps[i];
    keys += std::string(i ? ", " : "") +
            (step.disk ? "{\"disk\": true}" : JsonName(DoorKey(step.key, &KeyName::browser)));
  }
  std::string glyphs = "[";
  for (int byte = 0; byte < 256; ++byte)
    glyphs += (byte ? "," : "") + std::to_string(scn::Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  return "{\"journey\": " + JsonName(journey.name) + ",\n\"folder\": " + JsonName(folder) +
         ",\n\"fixture\": " + JsonFiles(fixture) +
         ",\n\"disk\": " + JsonFiles(MakeDiskChange(journey.fixture)) + ",\n\"keys\": " + keys +
         "],\n\"screen\": " + ScreenJson(ReadJourneyScreen(journey.dir)) +
         ",\n\"written\": " + JsonFiles(ReadJourneyWritten(journey.dir, fixture)) +
         ",\n\"glyphs\": " + glyphs + "],\n\"palette\": " + PaletteJson() + "}\n";
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = "text", folder, journey_dir;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--json") || !std::strcmp(argv[i], "--write")) mode = argv[i] + 2;
    else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) folder = argv[++i];
    else if (journey_dir.empty() && argv[i][0] != '-') journey_dir = argv[i];
    else journey_dir.clear(), i = argc;
  }
  if (journey_dir.empty()) {
    std::fprintf(stderr, "usage: journey_screen [--json | --write] [--dir FOLDER] JOURNEY_FOLDER\n");
    return 2;
  }
  try {
    const Journey journey = ReadJourney(journey_dir);
    if (folder.empty()) folder = JourneyFolderOf(journey.name).string();
    if (mode == "json") {
      std::fputs(Json(journey, folder).c_str(), stdout);
      return 0;
    }
    const JourneyResult result = RunJourney(journey, folder);
    if (mode == "write") {
      WriteText(journey.dir / "screen.txt", ScreenText(result.screen));
      WriteText(journey.dir / "colours.txt", ColourMap(result.screen));
      const std::string written = WrittenText(result.written, MakeFixture(journey.fixture));
      std::filesystem::remove(journey.dir / "written.txt");
      if (!written.empty()) WriteText(journey.dir / "written.txt", written);
    } else {
      std::fputs((ScreenText(result.screen) + ColourMap(result.screen)).c_str(), stdout);
    }
    if (!result.fault.empty()) std::fprintf(stderr, "journey_screen: %s\n", result.fault.c_str());
    return result.fault.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "journey_screen: %s\n", e.what());
    return 1;
  }
}
