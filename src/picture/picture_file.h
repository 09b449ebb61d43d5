#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture/map_scene.h"
#include "picture/picture_options.h"

namespace scn::picture {

enum class PictureFormat { kPng, kSvg };

// The format a file name asks for by its ending (.png or .svg, any letter case).
std::optional<PictureFormat> PictureFormatFor(std::string_view file_name);

struct PictureBytes {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty when the picture was made
};

// The picture as the whole content of a PNG or SVG file, drawn by the one routine for both.
PictureBytes RenderMapPicture(const MapScene& scene, const PictureOptions& options, PictureFormat format);

}  // namespace scn::picture
