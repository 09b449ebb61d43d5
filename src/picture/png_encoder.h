#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace scn::picture {

// The pixels of a cairo RGB24 image surface as a PNG file (8-bit RGB), or why not. libpng with
// no row filter and a fast zlib level: a map is large areas of flat colour, which deflate takes
// well as they are, and filtering them costs more time than it saves bytes.
std::string EncodePng(cairo_surface_t* image, std::vector<std::uint8_t>& png);

}  // namespace scn::picture
