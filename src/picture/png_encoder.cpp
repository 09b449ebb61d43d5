#include "picture/png_encoder.h"

#include <csetjmp>

namespace scn::picture {

namespace {

constexpr int kZlibLevel = 2;  // the quickest here: 3 is 2.5% smaller and 5% slower, 1 is larger and no quicker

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

}  // namespace

PngWriter::PngWriter(int width, int height, std::vector<std::uint8_t>& out)
    : width_(width), height_(height), out_(out), rgb_(3 * static_cast<std::size_t>(width > 0 ? width : 0)) {
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error_, Fail, Ignore);
  if (png_) info_ = png_create_info_struct(png_);
  if (!png_ || !info_) error_ = "out of memory";
}

PngWriter::~PngWriter() { png_destroy_write_struct(&png_, &info_); }

// Each call into libpng sets its own return point: a longjmp may only land in a frame still live.
bool PngWriter::Started() {
  if (started_ || !error_.empty()) return error_.empty();
  if (setjmp(png_jmpbuf(png_))) {
    if (error_.empty()) error_ = "the PNG could not be written";
    return false;
  }
  png_set_write_fn(png_, &out_, Append, NoFlush);
  png_set_IHDR(png_, info_, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png_, kZlibLevel);
  png_write_info(png_, info_);
  started_ = true;
  return true;
}

void PngWriter::AddRows(const unsigned char* rows, int count, int stride) {
  if (!Started()) return;
  if (setjmp(png_jmpbuf(png_))) {
    if (error_.empty()) error_ = "the PNG could not be written";
    return;
  }
  for (int y = 0; y < count; ++y) {
    RgbRow(rows + static_cast<std::ptrdiff_t>(y) * stride, width_, rgb_);
    png_write_row(png_, rgb_.data());
  }
}

std::string PngWriter::Finish() {
  if (!Started()) return error_;
  if (setjmp(png_jmpbuf(png_))) return error_.empty() ? "the PNG could not be written" : error_;
  png_write_end(png_, info_);
  return error_;
}

}  // namespace scn::picture
