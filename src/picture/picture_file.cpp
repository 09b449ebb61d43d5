#include "picture/picture_file.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "files/large_buffer.h"
#include "picture/fonts.h"
#include "picture/map_drawing.h"
#include "picture/paint.h"
#include "picture/png_encoder.h"
#include "picture/svg_writer.h"

namespace scn::picture {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  const std::string_view tail = text.substr(text.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i) {
    const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
    if (c != ending[i]) return false;
  }
  return true;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

std::string Failure(cairo_status_t status) {
  return status == CAIRO_STATUS_SUCCESS ? std::string() : std::string(cairo_status_to_string(status));
}

// Draws on the surface and reports what cairo thought of it.
std::string Draw(cairo_surface_t* surface, const MapScene& scene, const PictureOptions& options) {
  Context cr(cairo_create(surface), cairo_destroy);
  SetGlyphRendering(cr.get());
  DrawMapPicture(cr.get(), scene, options);
  return Failure(cairo_status(cr.get()));
}

}  // namespace

std::optional<PictureFormat> PictureFormatFor(std::string_view file_name) {
  if (EndsWithIgnoringCase(file_name, ".png")) return PictureFormat::kPng;
  if (EndsWithIgnoringCase(file_name, ".svg")) return PictureFormat::kSvg;
  return std::nullopt;
}

PictureBytes RenderMapPicture(const MapScene& scene, const PictureOptions& options, PictureFormat format) {
  const PictureFrame frame = FrameOf(options);
  const double width = std::ceil(frame.width), height = std::ceil(frame.height);
  PictureBytes out;
  ChooseFonts();
  if (format == PictureFormat::kSvg) {
    // The paths are built on a context of one pixel that nothing is painted on; the writer takes them.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    SetVectorGlyphs(cr.get());
    SvgWriter writer(width, height);
    DrawOn(cr.get(), writer);
    DrawMapPicture(cr.get(), scene, options);
    out.error = Failure(cairo_status(cr.get()));
    if (out.error.empty()) out.bytes = writer.Finish();
  } else {
    // The pixels on huge pages: 6.7 MB of small ones cost 1,700 page faults, a fifth of the run.
    const int columns = static_cast<int>(width), rows = static_cast<int>(height);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, columns);
    LargeBuffer pixels;
    pixels.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows));
    Surface surface(cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_RGB24, columns, rows, stride),
                    cairo_surface_destroy);
    out.error = Draw(surface.get(), scene, options);
    if (out.error.empty()) out.error = EncodePng(surface.get(), out.bytes);
  }
  if (!out.error.empty()) out.bytes.clear();
  return out;
}

}  // namespace scn::picture
