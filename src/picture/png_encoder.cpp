#include "picture/png_encoder.h"

#include <csetjmp>
#include <cstring>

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

}  // namespace

void PackRgbRows(unsigned char* rows, int width, int count, int stride) {
  for (int y = 0; y < count; ++y) {
    unsigned char* row = rows + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {  // pixel x is read before bytes 3x..3x+2 are written: 3x < 4x + 4
      std::uint32_t p;
      std::memcpy(&p, row + 4 * x, 4);
      row[3 * x] = static_cast<unsigned char>(p >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(p >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(p);
    }
  }
}

PngWriter::PngWriter(int width, int height, std::vector<std::uint8_t>& out)
    : width_(width), height_(height), out_(out) {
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
  for (int y = 0; y < count; ++y) png_write_row(png_, rows + static_cast<std::ptrdiff_t>(y) * stride);
}

std::string PngWriter::Finish() {
  if (!Started()) return error_;
  if (setjmp(png_jmpbuf(png_))) return error_.empty() ? "the PNG could not be written" : error_;
  png_write_end(png_, info_);
  return error_;
}

}  // namespace scn::picture
