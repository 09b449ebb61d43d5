/*
 * Turns cairo paths and glyph runs into SVG text. The drawing calls append elements to the body in
 * the order they come, which matters because SVG paints later elements over earlier ones. Glyph
 * outlines go to a separate string of definitions, each written once per font and then referred to
 * by id. Finish joins header, definitions and body without changing the writer, so anything drawn
 * after it is absent from the bytes it returned.
 */
#include "picture/svg_writer.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace scn::picture {

namespace {

// A number as cairo's SVG writes one: at most six decimals, no trailing zeros, no "-0".
void AppendNumber(std::string& out, double value) {
  // NaN and infinity become 0, since SVG has no number for them; -0.0 also compares equal to 0 and
  // loses its sign here.
  if (value == 0 || !std::isfinite(value)) value = 0;
  char text[64];
  // to_chars ignores the locale, so the decimal point is a '.' everywhere.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr;
  // "12.500000" becomes "12.5" and "3.000000" becomes "3". The point stops the zero trimming, so
  // "100.000000" keeps the zeros of its whole part.
  char* last = end;
  while (last > text && last[-1] == '0') --last;
  if (last > text && last[-1] == '.') --last;
  // A tiny negative such as -0.0000001 prints as "-0.000000" and is trimmed to "-0".
  if (last - text == 2 && text[0] == '-' && text[1] == '0') {
    out += '0';
    return;
  }
  out.append(text, last);
}

void AppendRgb(std::string& out, std::uint32_t rgb) {
  out += "rgb(";
  // Shifts 16, 8 and 0 take red, green and blue in turn, each as a percentage: 0xFF gives 100%,
  // 0x80 gives 50.196078%.
  for (int shift = 16; shift >= 0; shift -= 8) {
    AppendNumber(out, ((rgb >> shift) & 0xFF) * 100.0 / 255.0);
    out += shift > 0 ? "%," : "%)";
  }
}

void AppendFill(std::string& out, std::uint32_t rgb) {
  out += "fill-rule:nonzero;fill:";
  AppendRgb(out, rgb);
  out += ";fill-opacity:1;";
}

void AppendLine(std::string& out, std::uint32_t rgb, double width) {
  out += "stroke-width:";
  AppendNumber(out, width);
  out += ";stroke-linecap:butt;stroke-linejoin:miter;stroke:";
  AppendRgb(out, rgb);
  out += ";stroke-opacity:1;stroke-miterlimit:10;";
}

// "M x y L x y C ... Z M x y " of a path as cairo hands it out.
void AppendPath(std::string& out, const cairo_path_t* path) {
  // An element is a header followed by its points, and the header's length counts itself too, so
  // adding it lands on the next header.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* d = &path->data[i];
    const auto point = [&](int k) {
      AppendNumber(out, d[k].point.x);
      out += ' ';
      AppendNumber(out, d[k].point.y);
      out += ' ';
    };
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO: out += "M "; point(1); break;
      case CAIRO_PATH_LINE_TO: out += "L "; point(1); break;
      case CAIRO_PATH_CURVE_TO:
        out += "C ";
        point(1);
        point(2);
        point(3);
        break;
      case CAIRO_PATH_CLOSE_PATH: out += "Z "; break;
    }
  }
}

}  // namespace

SvgWriter::SvgWriter(double width, double height)
    : width_(width),
      height_(height),
      scratch_surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      scratch_(cairo_create(scratch_surface_)) {}

SvgWriter::~SvgWriter() {
  cairo_destroy(scratch_);
  cairo_surface_destroy(scratch_surface_);
  // Gives back the references that SymbolOf took.
  for (auto& [font, glyphs] : fonts_) cairo_scaled_font_destroy(font);
}

// Ends the tag that Path or Outline left open inside its style attribute: the first quote written
// closes that style. If the copy failed, `d` stays empty and the element is still well formed.
void SvgWriter::PathData(cairo_t* cr) {
  cairo_path_t* path = cairo_copy_path(cr);
  body_ += "\" d=\"";
  if (path->status == CAIRO_STATUS_SUCCESS) AppendPath(body_, path);
  body_ += "\"/>\n";
  cairo_path_destroy(path);
}

void SvgWriter::Path(cairo_t* cr, std::uint32_t fill, std::uint32_t line, double line_width) {
  body_ += "<path style=\"";
  AppendFill(body_, fill);
  if (line_width > 0) AppendLine(body_, line, line_width);
  PathData(cr);
}

void SvgWriter::Outline(cairo_t* cr, std::uint32_t line, double line_width) {
  body_ += "<path style=\"fill:none;";
  AppendLine(body_, line, line_width);
  PathData(cr);
}

void SvgWriter::PaintAll(std::uint32_t rgb) {
  body_ += "<rect x=\"0\" y=\"0\" width=\"";
  AppendNumber(body_, width_);
  body_ += "\" height=\"";
  AppendNumber(body_, height_);
  body_ += "\" style=\"fill:";
  AppendRgb(body_, rgb);
  body_ += ";fill-opacity:1;stroke:none;\"/>\n";
}

// The reference returned stays good while more glyphs are added, because std::map does not move
// its entries.
const std::string& SvgWriter::SymbolOf(cairo_scaled_font_t* font, unsigned long glyph) {
  auto found = fonts_.find(font);
  if (found == fonts_.end()) {
    const int number = static_cast<int>(fonts_.size());
    // Holding a reference keeps the font alive, so its address, which is the key, cannot be reused
    // for another font.
    found = fonts_.emplace(cairo_scaled_font_reference(font), FontGlyphs{number, {}}).first;
  }
  FontGlyphs& glyphs = found->second;
  if (const auto known = glyphs.symbols.find(glyph); known != glyphs.symbols.end()) return known->second;
  // The first glyph of the first font gets "glyph0-1", the next one "glyph0-2"; the font's number
  // keeps ids of different fonts apart.
  const std::string& id =
      glyphs.symbols
          .emplace(glyph, "glyph" + std::to_string(glyphs.number) + "-" + std::to_string(glyphs.symbols.size() + 1))
          .first->second;

  cairo_set_scaled_font(scratch_, font);
  cairo_new_path(scratch_);
  // Traced at the origin, so the x and y of each <use> alone place the glyph.
  const cairo_glyph_t at_origin{glyph, 0, 0};
  cairo_glyph_path(scratch_, &at_origin, 1);
  cairo_path_t* outline = cairo_copy_path(scratch_);
  defs_ += "<symbol overflow=\"visible\" id=\"" + id + "\">\n<path style=\"stroke:none;\" d=\"";
  if (outline->status == CAIRO_STATUS_SUCCESS) AppendPath(defs_, outline);
  defs_ += "\"/>\n</symbol>\n";
  cairo_path_destroy(outline);
  return id;
}

void SvgWriter::Glyphs(cairo_t* cr, std::span<const cairo_glyph_t> glyphs, std::uint32_t rgb) {
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  body_ += "<g style=\"fill:";
  AppendRgb(body_, rgb);
  body_ += ";fill-opacity:1;\">\n";
  for (const cairo_glyph_t& g : glyphs) {
    // SymbolOf may write to the definitions here but leaves the body alone, so calling it in the
    // middle of an element does no harm.
    body_ += "  <use xlink:href=\"#" + SymbolOf(font, g.index) + "\" x=\"";
    AppendNumber(body_, g.x);
    body_ += "\" y=\"";
    AppendNumber(body_, g.y);
    body_ += "\"/>\n";
  }
  body_ += "</g>\n";
}

std::vector<std::uint8_t> SvgWriter::Finish() const {
  std::string head =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"";
  AppendNumber(head, width_);
  head += "px\" height=\"";
  AppendNumber(head, height_);
  head += "px\" viewBox=\"0 0 ";
  AppendNumber(head, width_);
  head += " ";
  AppendNumber(head, height_);
  head += "\" version=\"1.1\">\n<defs>\n<g>\n";
  // `head` is viewed, not copied, so it must be complete before this line.
  const std::string_view parts[] = {head, defs_, "</g>\n</defs>\n<g id=\"surface1\">\n", body_, "</g>\n</svg>\n"};
  std::vector<std::uint8_t> out;
  for (const std::string_view part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace scn::picture
