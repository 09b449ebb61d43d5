/*
 * Declares the options for drawing the map and returns an action that passes them to
 * DrawMapInModule. The checks on the options run while the command line is parsed, so a bad size
 * or layout is refused before the module is loaded.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "picture/picture_options.h"
#include "scntool/map/map_module.h"
#include "scntool/map_module_loader.h"
#include "scntool/subcommand.h"

namespace scn::cli {

Action AttachMap(CLI::App& command) {
  auto options = std::make_shared<MapOptions>();
  command.add_option("FILE", options->input, "The scenario file")->required();
  command.add_option("-o,--output", options->output, "The picture to write: a .png or .svg file")->required();
  command.add_flag("--units", options->units, "Draw the units in use as counters in their player's colour");
  command.add_flag("--no-marks", options->no_marks, "Leave out the deployment, ownership, supply and victory marks");
  // The default shown in the help is the one MapOptions starts with, 16, so it is changed there
  // and not here.
  command.add_option("--hex-size", options->hex_size, "Hex size in pixels, centre to corner")
      ->check(CLI::Range(static_cast<int>(picture::kMinHexSize), static_cast<int>(picture::kMaxHexSize)))
      ->capture_default_str();
  // DrawMap uses the parsed layout untested, so a name added to this list must also be known to
  // ParseHexLayout.
  command.add_option("--layout", options->layout, "How the hexes interlock")
      ->check(CLI::IsMember({"odd-q", "even-q", "odd-r", "even-r"}))
      ->capture_default_str();
  // An empty note adds nothing, not even the blank line that would part it from the text below.
  const std::string note(MapDrawingNote());
  command.footer(
      (note.empty() ? "" : note + "\n\n") +
      "The 45 x 40 hexes filled with the colours of their terrain in the map file the scenario names\n"
      "(looked for as the editor does, and beside the scenario file), labelled with the x,y of the\n"
      "hex editor. odd-q: flat-topped hexes in columns, the editor's columns 2, 4, 6, ... half a hex\n"
      "lower (odd counted from 0); even-q the others; odd-r and even-r: pointy-topped hexes in rows.\n"
      "Without the map file the grid, marks and units are drawn all the same, with a warning.");
  return [options]() { return DrawMapInModule(*options); };
}

}  // namespace scn::cli
