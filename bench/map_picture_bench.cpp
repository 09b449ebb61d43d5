// scntool map's work on the demo with its units, in memory: the scene, the drawing, the PNG's
// encoding and the SVG. bench/tool_bench.sh (make bench-tool) measures the whole process.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>

#include "format/map_file.h"
#include "format/scenario_file.h"
#include "picture/map_drawing.h"
#include "picture/picture_file.h"
#include "picture/png_encoder.h"
#include "support/sample_files.h"

namespace {

using namespace scn;

// The scene is parsed once and shared; drawing turns it into a cairo surface, and the two encoder
// benchmarks each draw one such surface before their loops and encode it again on every pass. The
// whole-picture benchmark goes from the scene to finished file bytes each time, as PNG or SVG.
const picture::MapScene& DemoScene() {
  static const picture::MapScene scene = [] {
    const ParseResult parsed = ParseScenario(sample::DemoScenario());
    return picture::SceneOf(parsed.scenario->image, "DEMO.SCN", ParseMapFile(sample::DemoMap()));
  }();
  return scene;
}

picture::PictureOptions DemoOptions() {
  picture::PictureOptions options;
  options.units = true;
  return options;
}

// The caller owns the returned surface and must destroy it. The frame's size is rounded up, so a
// width of 100.2 would give 101 pixels and the partial last column is not cut off.
cairo_surface_t* DrawnImage() {
  const picture::PictureFrame frame = picture::FrameOf(DemoOptions());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(frame.width)),
                                                        static_cast<int>(std::ceil(frame.height)));
  cairo_t* cr = cairo_create(surface);
  picture::DrawMapPicture(cr, DemoScene(), DemoOptions());
  cairo_destroy(cr);
  // Cairo requires a flush before the pixel memory is read directly, as the PNG benchmark does.
  cairo_surface_flush(surface);
  return surface;
}

void BM_MapDrawRaster(benchmark::State& state) {
  // Creating and freeing the surface are part of each pass, so the figure covers more than the
  // drawing calls.
  for (auto _ : state) cairo_surface_destroy(DrawnImage());
}
BENCHMARK(BM_MapDrawRaster)->Unit(benchmark::kMillisecond);

// The drawn pixels packed once, as the picture's bands are; then only the encoding is timed.
void BM_MapEncodePng(benchmark::State& state) {
  cairo_surface_t* image = DrawnImage();
  const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  // Packing works in the surface's own memory, and AddRows below reads that memory with the same
  // stride. It therefore stands outside the loop, and the surface is not drawn on afterwards.
  picture::PackRgbRows(cairo_image_surface_get_data(image), width, height, stride);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> png;
    picture::PngWriter writer(width, height, png);
    writer.AddRows(cairo_image_surface_get_data(image), height, stride);
    benchmark::DoNotOptimize(writer.Finish());
    // The size is read after Finish, when the writer has put out the whole picture.
    bytes = png.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  cairo_surface_destroy(image);
}
BENCHMARK(BM_MapEncodePng)->Unit(benchmark::kMillisecond);

// What cairo's own PNG writer took for the same pixels, for comparison.
cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  // Cairo passes the closure through unchanged and may deliver the PNG in many pieces, so each
  // piece is appended to the vector.
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}
void BM_MapEncodePngWithCairo(benchmark::State& state) {
  // This needs a freshly drawn surface, since cairo's writer expects its own RGB24 layout and not
  // packed rows.
  cairo_surface_t* image = DrawnImage();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> png;
    cairo_surface_write_to_png_stream(image, Collect, &png);
    bytes = png.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  cairo_surface_destroy(image);
}
BENCHMARK(BM_MapEncodePngWithCairo)->Unit(benchmark::kMillisecond);

void BM_MapWholePicture(benchmark::State& state) {
  const auto format = state.range(0) ? picture::PictureFormat::kSvg : picture::PictureFormat::kPng;
  std::size_t bytes = 0;
  for (auto _ : state) bytes = picture::RenderMapPicture(DemoScene(), DemoOptions(), format).bytes.size();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(state.range(0) ? "svg" : "png");
}
// The argument picks the format: 0 runs PNG, 1 runs SVG.
BENCHMARK(BM_MapWholePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
