// Writes the page's glyphs: the 256 code page 437 characters of the glyph table as an 8 x 16
// bitmap taken from a PCF font, with each glyph's Unicode code point for the page's text
// mirror. The page draws every cell from these bits, so it looks the same in every browser.
//   web_glyphs FONT.pcf OUT.js
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/text/cp437.h"

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 16;

using Bytes = std::vector<std::uint8_t>;

// One table of a PCF file: its own format word says the byte order of what follows it.
class PcfTable {
 public:
  PcfTable(const Bytes& file, std::uint32_t offset) : file_(file), at_(offset) {
    format_ = Word32(false);
    big_ = (format_ & 4) != 0;
  }
  std::uint32_t Format() const { return format_; }
  std::uint32_t U32() { return Word32(big_); }
  std::int32_t I16() { return static_cast<std::int16_t>(Word16()); }
  std::uint16_t U16() { return Word16(); }
  std::uint8_t U8() { return Byte(at_++); }
  void Skip(std::size_t n) { at_ += n; }
  std::size_t Position() const { return at_; }

 private:
  std::uint8_t Byte(std::size_t i) const {
    if (i >= file_.size()) throw std::out_of_range("font file cut short");
    return file_[i];
  }
  std::uint32_t Word32(bool big) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t b = Byte(at_ + static_cast<std::size_t>(i));
      v |= big ? b << (8 * (3 - i)) : b << (8 * i);
    }
    at_ += 4;
    return v;
  }
  std::uint16_t Word16() {
    const std::uint16_t a = Byte(at_), b = Byte(at_ + 1);
    at_ += 2;
    return static_cast<std::uint16_t>(big_ ? (a << 8 | b) : (b << 8 | a));
  }
  const Bytes& file_;
  std::size_t at_;
  std::uint32_t format_ = 0;
  bool big_ = false;
};

struct Metrics {
  int left = 0, right = 0, ascent = 0, descent = 0;
};

class PcfFont {
 public:
  explicit PcfFont(Bytes file) : file_(std::move(file)) {
    PcfTable header(file_, 0);  // the magic word stands where a format would
    if (header.Format() != 0x70636601) throw std::runtime_error("not a PCF font");
    const std::uint32_t count = header.U32();
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t type = header.U32();
      header.Skip(8);  // format and size
      const std::uint32_t offset = header.U32();
      tables_.push_back({type, offset});
    }
    ReadAccelerators();
    ReadMetrics();
    ReadEncodings();
  }

  // The glyph of `code` drawn into the 8 x 16 cell, one byte a row (bit 7 leftmost).
  std::optional<std::vector<std::uint8_t>> Cell(char32_t code) const {
    const std::optional<std::size_t> glyph = GlyphOf(code);
    if (!glyph) return std::nullopt;
    const Metrics& m = metrics_[*glyph];
    PcfTable bitmaps(file_, Offset(kBitmaps));
    const std::uint32_t format = bitmaps.Format();
    const std::size_t pad = std::size_t{1} << (format & 3);
    const bool msb_bit_first = (format & 8) != 0;
    const std::uint32_t glyphs = bitmaps.U32();
    bitmaps.Skip(4 * *glyph);
    const std::uint32_t start = bitmaps.U32();
    bitmaps.Skip(4 * (glyphs - *glyph - 1) + 16);  // the other offsets and the four sizes
    const std::size_t data = bitmaps.Position() + start;
    const int width = m.right - m.left;
    const std::size_t stride = ((static_cast<std::size_t>(width) + 7) / 8 + pad - 1) / pad * pad;
    std::vector<std::uint8_t> cell(kHeight, 0);
    for (int y = 0; y < m.ascent + m.descent; ++y) {
      const int row = ascent_ - m.ascent + y;
      if (row < 0 || row >= kHeight) continue;
      for (int x = 0; x < width; ++x) {
        const std::uint8_t byte = file_.at(data + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x / 8));
        const bool on = msb_bit_first ? (byte >> (7 - x % 8)) & 1 : (byte >> (x % 8)) & 1;
        const int column = m.left + x;
        if (on && column >= 0 && column < kWidth) cell[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80 >> column);
      }
    }
    return cell;
  }

 private:
  static constexpr std::uint32_t kAccelerators = 2, kMetrics = 4, kBitmaps = 8, kEncodings = 32,
                                 kBdfAccelerators = 256;
  struct Table {
    std::uint32_t type, offset;
  };

  std::uint32_t Offset(std::uint32_t type) const {
    for (const Table& t : tables_)
      if (t.type == type) return t.offset;
    throw std::runtime_error("the font has no table " + std::to_string(type));
  }
  bool Has(std::uint32_t type) const {
    for (const Table& t : tables_)
      if (t.type == type) return true;
    return false;
  }

  void ReadAccelerators() {
    PcfTable t(file_, Offset(Has(kBdfAccelerators) ? kBdfAccelerators : kAccelerators));
    t.Skip(8);  // the flags
    ascent_ = static_cast<int>(t.U32());
  }

  void ReadMetrics() {
    PcfTable t(file_, Offset(kMetrics));
    const bool compressed = (t.Format() & 0x100) != 0;
    const std::uint32_t count = compressed ? t.U16() : t.U32();
    for (std::uint32_t i = 0; i < count; ++i) {
      Metrics m;
      if (compressed) {
        m.left = t.U8() - 0x80;
        m.right = t.U8() - 0x80;
        t.Skip(1);  // the advance
        m.ascent = t.U8() - 0x80;
        m.descent = t.U8() - 0x80;
      } else {
        m.left = t.I16();
        m.right = t.I16();
        t.Skip(2);
        m.ascent = t.I16();
        m.descent = t.I16();
        t.Skip(2);
      }
      metrics_.push_back(m);
    }
  }

  void ReadEncodings() {
    PcfTable t(file_, Offset(kEncodings));
    min2_ = t.I16();
    max2_ = t.I16();
    min1_ = t.I16();
    max1_ = t.I16();
    t.Skip(2);  // the default character
    const int count = (max2_ - min2_ + 1) * (max1_ - min1_ + 1);
    for (int i = 0; i < count; ++i) glyph_of_.push_back(t.U16());
  }

  std::optional<std::size_t> GlyphOf(char32_t code) const {
    const int b1 = static_cast<int>(code >> 8), b2 = static_cast<int>(code & 0xFF);
    if (b1 < min1_ || b1 > max1_ || b2 < min2_ || b2 > max2_) return std::nullopt;
    const std::uint16_t g = glyph_of_[static_cast<std::size_t>((b1 - min1_) * (max2_ - min2_ + 1) + (b2 - min2_))];
    if (g == 0xFFFF || g >= metrics_.size()) return std::nullopt;
    return g;
  }

  Bytes file_;
  std::vector<Table> tables_;
  std::vector<Metrics> metrics_;
  std::vector<std::uint16_t> glyph_of_;
  int ascent_ = 0;
  int min1_ = 0, max1_ = 0, min2_ = 0, max2_ = 0;
};

std::string Base64(const Bytes& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < n ? bytes[i + k] : 0);
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: web_glyphs FONT.pcf OUT.js\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const PcfFont font(Bytes(std::istreambuf_iterator<char>(in), {}));
    Bytes bits;
    std::string unicode;
    int missing = 0;
    for (int byte = 0; byte < 256; ++byte) {
      const char32_t code = scn::Cp437ToUnicode(static_cast<std::uint8_t>(byte));
      std::optional<std::vector<std::uint8_t>> cell = font.Cell(code);
      if (!cell) {
        std::fprintf(stderr, "web_glyphs: the font has no U+%04X (code page byte %d)\n",
                     static_cast<unsigned>(code), byte);
        ++missing;
        cell = std::vector<std::uint8_t>(kHeight, 0);
      }
      bits.insert(bits.end(), cell->begin(), cell->end());
      unicode += (byte ? "," : "") + std::to_string(static_cast<unsigned>(code));
    }
    if (missing) return 1;
    std::ofstream out(argv[2], std::ios::trunc);
    out << "// Made by tools/web_glyphs from the font named in the README; do not edit. A bitmap\n"
        << "// derived from that font, under its licence (FONT-LICENSE.txt beside this file).\n"
        << "var SCNEDIT_GLYPHS = {width: " << kWidth << ", height: " << kHeight << ",\n  bits: \""
        << Base64(bits) << "\",\n  unicode: [" << unicode << "]};\n";
    return out ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "web_glyphs: %s\n", e.what());
    return 1;
  }
}
