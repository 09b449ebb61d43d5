#include "picture/picture_file.h"

#include <cairo.h>

#include <cmath>
#include <future>
#include <memory>
#include <system_error>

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

// Bands of the raster picture: each is drawn on a thread of its own, and they are encoded in order.
constexpr int kBands = 8;

// Draws the rows `first` to `first + count` of the picture into their place in `pixels` (the
// picture's rows, `stride` bytes apart), and reports what cairo thought of it. A band's pixels
// are those of the whole picture drawn at once: the same paths, only moved by whole pixels.
std::string DrawBand(unsigned char* pixels, int width, int stride, int first, int count, const MapScene& scene,
                     const PictureOptions& options) {
  Surface band(cairo_image_surface_create_for_data(pixels + static_cast<std::ptrdiff_t>(first) * stride,
                                                   CAIRO_FORMAT_RGB24, width, count, stride),
               cairo_surface_destroy);
  Context cr(cairo_create(band.get()), cairo_destroy);
  SetGlyphRendering(cr.get());
  cairo_translate(cr.get(), 0, -first);
  DrawMapPicture(cr.get(), scene, options);
  return Failure(cairo_status(cr.get()));
}

// Draws a band on a thread of its own; here, when no thread can be had.
std::future<std::string> StartBand(unsigned char* pixels, int width, int stride, int first, int count,
                                   const MapScene& scene, const PictureOptions& options) {
  const auto draw = [=, &scene, &options] {
    std::string error = DrawBand(pixels, width, stride, first, count, scene, options);
    if (error.empty()) PackRgbRows(pixels + static_cast<std::ptrdiff_t>(first) * stride, width, count, stride);
    return error;
  };
  try {
    return std::async(std::launch::async, draw);
  } catch (const std::system_error&) {
    std::promise<std::string> done;
    done.set_value(draw());
    return done.get_future();
  }
}

// The bands drawn at once, each on its thread, and encoded in order as they are done.
std::string RenderPng(const MapScene& scene, const PictureOptions& options, int width, int height,
                      std::vector<std::uint8_t>& png) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  if (stride <= 0 || height <= 0) return "the picture is too large";
  // The pixels on huge pages: 6.7 MB of small ones cost 1,700 page faults, a fifth of the run.
  LargeBuffer pixels;
  pixels.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
  const auto first_row = [height](int band) { return height * band / kBands; };
  std::vector<std::future<std::string>> bands;
  for (int band = 0; band < kBands; ++band)
    bands.push_back(StartBand(pixels.data(), width, stride, first_row(band), first_row(band + 1) - first_row(band),
                              scene, options));
  PngWriter writer(width, height, png);
  std::string error;
  for (int band = 0; band < kBands; ++band) {
    std::string drawn = bands[static_cast<std::size_t>(band)].get();
    if (!error.empty()) continue;  // every band is waited for before its pixels go
    error = std::move(drawn);
    if (error.empty())
      writer.AddRows(pixels.data() + static_cast<std::ptrdiff_t>(first_row(band)) * stride,
                     first_row(band + 1) - first_row(band), stride);
  }
  return error.empty() ? writer.Finish() : error;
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
    out.error = RenderPng(scene, options, static_cast<int>(width), static_cast<int>(height), out.bytes);
  }
  if (!out.error.empty()) out.bytes.clear();
  return out;
}

}  // namespace scn::picture
