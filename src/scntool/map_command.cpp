#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "format/text/text_codec.h"
#include "picture/fonts.h"
#include "picture/picture_file.h"
#include "files/map_file_lookup.h"
#include "format/scenario_file.h"

namespace scn::cli {

namespace {

namespace fs = std::filesystem;

struct MapOptions {
  std::string input, output, layout = "odd-q";
  int hex_size = 16;
  bool units = false, no_marks = false;
};

// The map file the scenario names, found as the editor finds it; nothing after a warning.
std::optional<MapFileContents> FindTerrain(const std::string& scenario_path, const GeneralMapRecord& record) {
  const std::string name = MapFileNameOf(record);
  if (name.empty()) {
    Report(scenario_path, "warning", "names no map file; the terrain is missing");
    return std::nullopt;
  }
  std::error_code ec;
  const auto found = FindScenarioMapFile(fs::current_path(ec), scenario_path, name);
  const auto map = found ? ReadMapFile(*found) : std::nullopt;
  if (!map || !map->header_read) {
    Report(scenario_path, "warning", "the map file " + PrintableText(name) + (found ? " cannot be read" : " is not found") +
                                         "; the terrain is missing");
    return std::nullopt;
  }
  if (map->terrain.size() < kMapTileCount)
    Report(found->string(), "warning", "covers " + std::to_string(map->terrain.size()) + " of " +
                                           std::to_string(kMapTileCount) + " hexes; the rest show as not known");
  return map;
}

int DrawMap(const MapOptions& o) {
  const auto format = picture::PictureFormatFor(o.output);
  if (!format) {
    Report(o.output, "error", "the picture's format follows its name: end it in .png or .svg");
    return kExitTrouble;
  }
  if (IsTheInput(o.output, o.input)) return kExitTrouble;
  const auto bytes = ReadInput(o.input);
  if (!bytes) return kExitTrouble;
  const ParseResult parsed = ParseScenario(*bytes);
  if (!parsed.scenario) {
    Report(o.input, "error", "is no scenario: " + parsed.error);
    return kExitTrouble;
  }
  const ScenarioImage& image = parsed.scenario->image;
  const picture::MapScene scene =
      picture::SceneOf(image, fs::path(o.input).filename().string(), FindTerrain(o.input, image.general_map));
  if (o.units && scene.units_off_map > 0)
    Report(o.input, "warning", std::to_string(scene.units_off_map) + " units stand off the map and are not drawn");

  picture::PictureOptions options;
  options.layout = *picture::ParseHexLayout(o.layout);
  options.hex_size = o.hex_size;
  options.units = o.units;
  options.marks = !o.no_marks;
  const picture::PictureBytes picture = picture::RenderMapPicture(scene, options, *format);
  picture::ReleaseFontCaches();
  if (!picture.error.empty()) {
    Report(o.output, "error", "the picture could not be drawn: " + picture.error);
    return kExitTrouble;
  }
  return WriteOutput(o.output, picture.bytes) ? kExitClean : kExitTrouble;
}

}  // namespace

Action AttachMap(CLI::App& command) {
  auto options = std::make_shared<MapOptions>();
  command.add_option("FILE", options->input, "The scenario file")->required();
  command.add_option("-o,--output", options->output, "The picture to write: a .png or .svg file")->required();
  command.add_flag("--units", options->units, "Draw the units in use as counters in their player's colour");
  command.add_flag("--no-marks", options->no_marks, "Leave out the deployment, ownership, supply and victory marks");
  command.add_option("--hex-size", options->hex_size, "Hex size in pixels, centre to corner")
      ->check(CLI::Range(static_cast<int>(picture::kMinHexSize), static_cast<int>(picture::kMaxHexSize)))
      ->capture_default_str();
  command.add_option("--layout", options->layout, "How the hexes interlock")
      ->check(CLI::IsMember({"odd-q", "even-q", "odd-r", "even-r"}))
      ->capture_default_str();
  command.footer(
      "The 45 x 40 hexes filled with the colours of their terrain in the map file the scenario names\n"
      "(looked for as the editor does, and beside the scenario file), labelled with the x,y of the\n"
      "hex editor. odd-q: flat-topped hexes in columns, the editor's columns 2, 4, 6, ... half a hex\n"
      "lower (odd counted from 0); even-q the others; odd-r and even-r: pointy-topped hexes in rows.\n"
      "Without the map file the grid, marks and units are drawn all the same, with a warning.");
  return [options]() { return DrawMap(*options); };
}

}  // namespace scn::cli
