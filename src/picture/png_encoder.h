#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <png.h>

namespace scn::picture {

// Rows of native-endian 0x00RRGGBB words, as cairo's RGB24 images hold them, made R, G, B bytes
// in place: each row's first 3 x `width` bytes.
void PackRgbRows(unsigned char* rows, int width, int count, int stride);

// A PNG file (8-bit RGB) of rows that PackRgbRows made, written with libpng as the rows come: the
// picture is drawn in bands at once, and each is encoded as soon as it and those above it are done. No row filter and a fast zlib level: a map is large areas of
// flat colour, which deflate takes well as they are, and filtering them costs more time than it
// saves bytes.
class PngWriter {
 public:
  PngWriter(int width, int height, std::vector<std::uint8_t>& out);
  ~PngWriter();
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  // The next `count` rows, `stride` bytes apart. Nothing after a failure.
  void AddRows(const unsigned char* rows, int count, int stride);
  // Ends the file after the last row: "" when it is whole, else why not.
  std::string Finish();

 private:
  bool Started();

  int width_, height_;
  std::vector<std::uint8_t>& out_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::string error_;
  bool started_ = false;
};

}  // namespace scn::picture
