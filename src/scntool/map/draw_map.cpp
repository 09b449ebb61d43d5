/*
 * Draws a scenario's hex map into a picture file. The exported entry point compares versions and
 * hands over to DrawMap, which settles the format, reads the scenario, looks for its terrain,
 * builds a scene and renders it to bytes before anything is written. A missing map file costs only
 * a warning, while an unreadable scenario or a failed drawing ends with the trouble status.
 */
#include <cstring>
#include <filesystem>
#include <new>

#include "scntool/cli_io.h"
#include "scntool/map/map_module.h"
#include "scntool/subcommand.h"
#include "format/text/printable_text.h"
#include "picture/fonts.h"
#include "picture/picture_file.h"
#include "files/map_file_lookup.h"
#include "format/scenario_file.h"

namespace scn::cli {

namespace {

namespace fs = std::filesystem;

// The map file the scenario names, found as the editor finds it; nothing after a warning.
std::optional<MapFileContents> FindTerrain(const std::string& scenario_path, const GeneralMapRecord& record) {
  const std::string name = MapFileNameOf(record);
  if (name.empty()) {
    Report(scenario_path, "warning", "names no map file; the terrain is missing");
    return std::nullopt;
  }
  // With an error code current_path gives an empty path when the working folder cannot be found,
  // where the plain call would throw.
  std::error_code ec;
  const auto found = FindScenarioMapFile(fs::current_path(ec), scenario_path, name);
  const auto map = found ? ReadMapFile(*found) : std::nullopt;
  // A file that was not found and one whose header was not read both end here; `found` picks the
  // wording.
  if (!map || !map->header_read) {
    Report(scenario_path, "warning", "the map file " + PrintableText(name) + (found ? " cannot be read" : " is not found") +
                                         "; the terrain is missing");
    return std::nullopt;
  }
  // A short map is still returned, so the tiles it does hold reach the scene.
  if (map->terrain.size() < kMapTileCount)
    Report(found->string(), "warning", "covers " + std::to_string(map->terrain.size()) + " of " +
                                           std::to_string(kMapTileCount) + " hexes; the rest show as not known");
  return map;
}

// Silent for a count of 0; a count of 1 takes the singular text and 2 or more the plural.
void ReportUnitsOffTheMap(const std::string& input, const picture::MapScene& scene) {
  const auto told = [&](int units, const char* one, const char* many) {
    if (units > 0) Report(input, "warning", std::to_string(units) + (units == 1 ? one : many));
  };
  told(scene.units_repaired, " unit stands off the map: drawn where the unit editor moves it, marked as repaired",
       " units stand off the map: drawn where the unit editor moves them, marked as repaired");
  told(scene.units_off_map, " unit stands off the map, where the unit editor leaves it (unit_deployed above 2): not drawn",
       " units stand off the map, where the unit editor leaves them (unit_deployed above 2): not drawn");
}

int DrawMap(const MapOptions& o) {
  // Settled from the name alone, so a wrong ending is refused before the scenario is read.
  const auto format = picture::PictureFormatFor(o.output);
  if (!format) {
    Report(o.output, "error", "the picture's format follows its name: end it in .png or .svg");
    return kExitTrouble;
  }
  if (IsTheInput(o.output, o.input)) return kExitTrouble;
  const auto read = ReadScenarioInput(o.input);
  if (!read) return kExitTrouble;
  const ScenarioImage& image = read->parsed.image;
  const picture::MapScene scene =
      picture::SceneOf(image, fs::path(o.input).filename().string(), FindTerrain(o.input, image.general_map));
  // The messages say how such units are drawn, so they are given only when units are asked for.
  if (o.units) ReportUnitsOffTheMap(o.input, scene);

  picture::PictureOptions options;
  // Dereferenced without a test: `layout` must be a name that ParseHexLayout knows.
  options.layout = *picture::ParseHexLayout(o.layout);
  options.hex_size = o.hex_size;
  options.units = o.units;
  options.marks = !o.no_marks;
  const picture::PictureBytes picture = picture::RenderMapPicture(scene, options, *format);
#if defined(__SANITIZE_ADDRESS__)
  picture::ReleaseFontCaches();  // for the leak checker; the end of the process gives them back anyway
#endif
  if (!picture.error.empty()) {
    Report(o.output, "error", "the picture could not be drawn: " + picture.error);
    return kExitTrouble;
  }
  return WriteOutput(o.output, picture.bytes) ? kExitClean : kExitTrouble;
}

}  // namespace

}  // namespace scn::cli

#ifndef SCNEDIT_VERSION
#define SCNEDIT_VERSION "unknown"
#endif

// Only `version` is looked at until the comparison has passed; `options` must not be read before
// that.
extern "C" __attribute__((visibility("default"))) int scntool_draw_map(const char* version,
                                                                       const scn::cli::MapOptions& options) noexcept {
  using namespace scn::cli;
  // Stops the build if this signature drifts from the type the loader casts the symbol to;
  // noexcept is part of that type.
  static_assert(std::is_same_v<decltype(&scntool_draw_map), MapModuleEntry>);
  if (std::strcmp(version, SCNEDIT_VERSION) != 0) {
    Report(kMapModuleFileName, "error", std::string("belongs to scntool ") + SCNEDIT_VERSION + ", not to " + version +
                                            "; install the two together");
    return kExitTrouble;
  }
  // An exception leaving a noexcept function would end the process, so failures become reports
  // here. bad_alloc derives from std::exception, so its handler has to come first to give its own
  // message.
  try {
    return DrawMap(options);
  } catch (const std::bad_alloc&) {
    Report(options.input, "error", "not enough memory to draw the map");
  } catch (const std::exception& e) {
    Report(options.input, "error", std::string("the map could not be drawn: ") + e.what());
  }
  return kExitTrouble;
}
