#include "picture/png_encoder.h"

#include <png.h>

#include <csetjmp>

namespace scn::picture {

namespace {

constexpr int kZlibLevel = 3;  // zlib's fast search at its longest: smaller files than 1 and 2, as quick

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
void NoFlush(png_structp) {}

// libpng reports a failure through longjmp; the message is kept for the caller.
void Fail(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void Ignore(png_structp, png_const_charp) {}

// One row of native-endian 0x00RRGGBB words as R, G, B bytes.
void RgbRow(const unsigned char* row, int width, std::vector<png_byte>& rgb) {
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(row);
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = pixels[x];
    rgb[3 * x] = static_cast<png_byte>(p >> 16);
    rgb[3 * x + 1] = static_cast<png_byte>(p >> 8);
    rgb[3 * x + 2] = static_cast<png_byte>(p);
  }
}

struct Writer {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~Writer() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

std::string EncodePng(cairo_surface_t* image, std::vector<std::uint8_t>& out) {
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  if (!data || cairo_image_surface_get_format(image) != CAIRO_FORMAT_RGB24) return "not an RGB image";

  std::string error;
  Writer w;
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, Fail, Ignore);
  if (!w.png) return "out of memory";
  w.info = png_create_info_struct(w.png);
  if (!w.info) return "out of memory";
  std::vector<png_byte> rgb(3 * static_cast<std::size_t>(width));
  if (setjmp(png_jmpbuf(w.png))) return error.empty() ? "the PNG could not be written" : error;

  png_set_write_fn(w.png, &out, Append, NoFlush);
  png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(w.png, kZlibLevel);
  png_write_info(w.png, w.info);
  for (int y = 0; y < height; ++y) {
    RgbRow(data + static_cast<std::ptrdiff_t>(y) * stride, width, rgb);
    png_write_row(w.png, rgb.data());
  }
  png_write_end(w.png, w.info);
  return "";
}

}  // namespace scn::picture
