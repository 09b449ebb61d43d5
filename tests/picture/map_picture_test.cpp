#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <set>

#include "support/map_files.h"
#include "picture/fonts.h"
#include "picture/map_drawing.h"
#include "picture/picture_file.h"

namespace scn::picture {
namespace {

// The editor's colours for the terrain classes, and what the picture adds.
constexpr std::uint32_t kLand = 0x00AA00, kRough = 0xAA5500, kShallows = 0x00AAAA, kWater = 0x0000AA,
                        kUnknown = 0x9A9A9A, kSupplyRed = 0xAA0000, kPlayer1 = 0xD02020, kPlayer2 = 0x2060E0,
                        kRepairedBadge = 0xFF8C00;
constexpr int kCoveredRows = 30;  // the fixture's map file ends after row 30
constexpr double kHexSize = 24;

struct HexCase {
  int x, y;
  std::uint32_t rgb;
  const char* what;
};
// Terrain set by the fixture: even and odd columns, a code without a glyph, hexes past the file.
const HexCase kTerrainCases[] = {
    {1, 1, kLand, "code 0, odd column"},       {4, 3, kWater, "code 9, even column"},
    {5, 3, kRough, "code 3, odd column"},      {6, 8, kShallows, "code 7, even column"},
    {7, 9, kUnknown, "code 20 has no glyph"},  {10, 35, kUnknown, "row 35 is past the map file"},
    {45, 40, kUnknown, "the last hex"},        {44, 30, kLand, "the last row the file covers"},
};

void SetTerrain(std::vector<std::uint8_t>& terrain, int x, int y, std::uint8_t code) {
  terrain[static_cast<std::size_t>((y - 1) * 45 + (x - 1))] = code;
}

UnitRecord UnitAt(unsigned column, unsigned row, unsigned player, unsigned code, unsigned deployed = 0) {
  UnitRecord u;
  u.Set(unit::HexPositionX, column);
  u.Set(unit::HexPositionY, row);
  u.Set(unit::Player, player);
  u.Set(unit::UnitCode, code);
  u.Set(unit::UnitDeployed, deployed);
  return u;
}

// A scenario whose terrain, marks and units are known, over a map file that covers 30 rows.
MapScene FixtureScene() {
  ScenarioImage image;
  image.map.At(20, 10).Set(hexcell::SupplyPlayer2, 1);
  // Two on the map, two off it that the unit editor moves back (to column 0 when not deployed, to
  // the nearest edge when deployed), one it leaves off (deployed 3).
  image.units = {UnitAt(11, 4, 1, 7), UnitAt(12, 5, 0, 8), UnitAt(50, 3, 0, 9), UnitAt(60, 20, 1, 5, 2),
                 UnitAt(70, 70, 0, 6, 3)};
  MapFileContents map;
  map.header_read = true;
  map.terrain.assign(45 * kCoveredRows, 0);
  SetTerrain(map.terrain, 4, 3, 9);
  SetTerrain(map.terrain, 5, 3, 3);
  SetTerrain(map.terrain, 6, 8, 7);
  SetTerrain(map.terrain, 7, 9, 20);
  return SceneOf(image, "FIXTURE.SCN", map);
}

cairo_status_t ReadFrom(void* closure, unsigned char* data, unsigned int length) {
  auto* rest = static_cast<std::span<const std::uint8_t>*>(closure);
  if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(rest->begin(), length, data);
  *rest = rest->subspan(length);
  return CAIRO_STATUS_SUCCESS;
}

// A PNG read back with cairo, asked for the colour under a point.
class PngImage {
 public:
  explicit PngImage(const std::vector<std::uint8_t>& png) {
    std::span<const std::uint8_t> rest(png);
    surface_ = cairo_image_surface_create_from_png_stream(ReadFrom, &rest);
  }
  ~PngImage() { cairo_surface_destroy(surface_); }
  bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(surface_); }
  int Height() const { return cairo_image_surface_get_height(surface_); }
  std::uint32_t RgbAt(Point p) const {
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }

 private:
  cairo_surface_t* surface_;
};

PictureOptions Options(HexLayout layout, bool units = false, bool marks = true) {
  PictureOptions o;
  o.layout = layout;
  o.hex_size = kHexSize;
  o.units = units;
  o.marks = marks;
  return o;
}

// Whether any pixel of the colour lies inside hex (x, y): within the circle the hexagon holds,
// wherever the drawing puts its marks and counters in the hex.
bool HexShows(const PngImage& image, const PictureFrame& frame, int x, int y, std::uint32_t rgb) {
  const Point c = frame.HexCentre(x, y);
  const double r = 0.85 * kHexSize;
  for (double py = std::max(0.0, c.y - r); py <= c.y + r && py < image.Height(); ++py)
    for (double px = std::max(0.0, c.x - r); px <= c.x + r && px < image.Width(); ++px)
      if (std::hypot(px + 0.5 - c.x, py + 0.5 - c.y) <= r && image.RgbAt({px, py}) == rgb) return true;
  return false;
}

TEST(MapPictureTest, PngHoldsTheTerrainColourAtHexCentresInEveryLayout) {
  const MapScene scene = FixtureScene();
  for (const HexLayout layout : {HexLayout::kOddQ, HexLayout::kEvenQ, HexLayout::kOddR, HexLayout::kEvenR}) {
    SCOPED_TRACE(std::string(HexLayoutName(layout)));
    const PictureOptions options = Options(layout);
    const PictureBytes png = RenderMapPicture(scene, options, PictureFormat::kPng);
    ASSERT_EQ(png.error, "");
    const PngImage image(png.bytes);
    ASSERT_TRUE(image.Ok());
    const PictureFrame frame = FrameOf(options);
    EXPECT_EQ(image.Width(), static_cast<int>(std::ceil(frame.width)));
    EXPECT_EQ(image.Height(), static_cast<int>(std::ceil(frame.height)));
    for (const HexCase& c : kTerrainCases)
      EXPECT_EQ(image.RgbAt(frame.HexCentre(c.x, c.y)), c.rgb) << c.what << " at " << c.x << "," << c.y;
  }
}

// The PNG holds exactly the pixels drawn: read back, every one equals the drawing's.
TEST(MapPictureTest, PngHoldsEveryPixelOfTheDrawing) {
  const MapScene scene = FixtureScene();
  for (const double hex_size : {kMinHexSize, 13.0}) {
    PictureOptions options = Options(HexLayout::kEvenQ, true);
    options.hex_size = hex_size;
    const PictureFrame frame = FrameOf(options);
    cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(frame.width)),
                                                        static_cast<int>(std::ceil(frame.height)));
    cairo_t* cr = cairo_create(drawn);
    DrawMapPicture(cr, scene, options);
    cairo_destroy(cr);
    cairo_surface_flush(drawn);
    const PngImage png(RenderMapPicture(scene, options, PictureFormat::kPng).bytes);
    ASSERT_TRUE(png.Ok());
    ASSERT_EQ(png.Width(), cairo_image_surface_get_width(drawn));
    ASSERT_EQ(png.Height(), cairo_image_surface_get_height(drawn));
    std::size_t differing = 0;
    for (int y = 0; y < png.Height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(drawn) +
                                                               y * cairo_image_surface_get_stride(drawn));
      for (int x = 0; x < png.Width(); ++x) differing += png.RgbAt({x + 0.5, y + 0.5}) != (row[x] & 0xFFFFFF);
    }
    EXPECT_EQ(differing, 0u) << "hex size " << hex_size;
    cairo_surface_destroy(drawn);
  }
}

TEST(MapPictureTest, MarksAndUnitsShowOnlyWhenAsked) {
  const MapScene scene = FixtureScene();
  struct Case {
    bool units, marks;
  } const cases[] = {{false, true}, {true, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("units ") + (c.units ? "on" : "off") + ", marks " + (c.marks ? "on" : "off"));
    const PictureOptions options = Options(HexLayout::kOddQ, c.units, c.marks);
    const PngImage image(RenderMapPicture(scene, options, PictureFormat::kPng).bytes);
    ASSERT_TRUE(image.Ok());
    const PictureFrame frame = FrameOf(options);
    EXPECT_EQ(HexShows(image, frame, 20, 10, kSupplyRed), c.marks) << "the supply mark";
    EXPECT_EQ(HexShows(image, frame, 12, 5, kPlayer2), c.units) << "player 2's counter";
    EXPECT_EQ(HexShows(image, frame, 13, 6, kPlayer1), c.units) << "player 1's counter";
    EXPECT_FALSE(HexShows(image, frame, 12, 5, kPlayer1)) << "a counter in its own player's colour only";
    EXPECT_FALSE(HexShows(image, frame, 30, 20, kSupplyRed)) << "a hex without marks";
    EXPECT_FALSE(HexShows(image, frame, 30, 20, kPlayer2)) << "a hex without units";
    EXPECT_EQ(image.RgbAt(frame.HexCentre(20, 10)), kLand);
  }
}

TEST(MapPictureTest, WithoutAMapFileEveryHexIsUnknownAndTheRestStillShows) {
  ScenarioImage image;
  image.map.At(20, 10).Set(hexcell::SupplyPlayer1, 1);
  image.units = {UnitAt(11, 4, 1, 7)};
  const MapScene scene = SceneOf(image, "NOMAP.SCN", std::nullopt);
  const PictureOptions options = Options(HexLayout::kOddQ, true);
  const PngImage png(RenderMapPicture(scene, options, PictureFormat::kPng).bytes);
  ASSERT_TRUE(png.Ok());
  const PictureFrame frame = FrameOf(options);
  EXPECT_EQ(png.RgbAt(frame.HexCentre(1, 1)), kUnknown);
  EXPECT_EQ(png.RgbAt(frame.HexCentre(30, 20)), kUnknown);
  EXPECT_TRUE(HexShows(png, frame, 20, 10, kSupplyRed));
  EXPECT_TRUE(HexShows(png, frame, 12, 5, kPlayer2));
}

// The PNG is drawn band by band, each band building only the hexes near it; its pixels are those
// of the picture drawn whole, in every layout and at every hex size.
TEST(MapPictureTest, PngInBandsHasThePixelsOfThePictureDrawnWhole) {
  const MapScene scene = FixtureScene();
  ChooseFonts();
  for (const HexLayout layout : {HexLayout::kOddQ, HexLayout::kEvenQ, HexLayout::kOddR, HexLayout::kEvenR})
    for (const double hex_size : {kMinHexSize, 13.0, kHexSize, 27.0}) {
      SCOPED_TRACE(std::string(HexLayoutName(layout)) + ", hex size " + std::to_string(hex_size));
      PictureOptions options = Options(layout, true);
      options.hex_size = hex_size;
      const PngImage banded(RenderMapPicture(scene, options, PictureFormat::kPng).bytes);
      ASSERT_TRUE(banded.Ok());
      cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, banded.Width(), banded.Height());
      cairo_t* cr = cairo_create(whole);
      SetGlyphRendering(cr);
      DrawMapPicture(cr, scene, options);
      cairo_destroy(cr);
      int differing = 0;
      for (int y = 0; y < banded.Height(); ++y)
        for (int x = 0; x < banded.Width(); ++x) {
          const auto* row = cairo_image_surface_get_data(whole) + y * cairo_image_surface_get_stride(whole);
          const Point p{x + 0.5, y + 0.5};
          if ((reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF) != banded.RgbAt(p) && ++differing < 4)
            ADD_FAILURE() << "pixel " << x << "," << y;
        }
      cairo_surface_destroy(whole);
      EXPECT_EQ(differing, 0);
    }
}

struct SvgPath {
  std::vector<Point> corners;
  std::uint32_t rgb;
};

// The fill of a path's style "fill:rgb(0%,66.666667%,0%)", or nothing.
std::optional<std::uint32_t> FillOf(const std::string& element) {
  const auto at = element.find("fill:rgb(");
  double r, g, b;
  if (at == std::string::npos || std::sscanf(element.c_str() + at, "fill:rgb(%lf%%,%lf%%,%lf%%)", &r, &g, &b) != 3)
    return std::nullopt;
  const auto byte = [](double percent) { return static_cast<std::uint32_t>(std::lround(percent * 2.55)); };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

// The six corners of a path "M x y L x y ... Z" (cairo adds "M x y" after the Z), or nothing
// when the path is anything but one closed hexagon.
std::optional<std::vector<Point>> HexagonOf(const std::string& element) {
  const auto at = element.find(" d=\"");
  if (at == std::string::npos) return std::nullopt;
  std::istringstream d(element.substr(at + 4, element.find('"', at + 4) - at - 4));
  std::vector<Point> corners;
  std::string op;
  for (int i = 0; i < 6; ++i) {
    Point p;
    if (!(d >> op >> p.x >> p.y) || op != (i == 0 ? "M" : "L")) return std::nullopt;
    corners.push_back(p);
  }
  if (!(d >> op) || op != "Z") return std::nullopt;
  Point again;
  if (d >> op && (op != "M" || !(d >> again.x >> again.y) || (d >> op))) return std::nullopt;
  return corners;
}

Point Centroid(const std::vector<Point>& corners) {
  Point sum{0, 0};
  for (const Point& p : corners) sum = {sum.x + p.x, sum.y + p.y};
  const auto n = static_cast<double>(corners.size());
  return {sum.x / n, sum.y / n};
}

// What xmllint prints for an XPath over the SVG; `xmllint_says` is its complaint, if any.
std::string XPathOf(const std::vector<std::uint8_t>& svg, const std::string& xpath, std::string& xmllint_says) {
  test::TempDir dir;
  const auto file = dir.path() / "map.svg";
  test::WriteFile(file, svg);
  const std::string command = "xmllint --xpath '" + xpath + "' " + file.string() + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  xmllint_says = ::pclose(pipe) == 0 ? "" : out.substr(0, 200);
  return out;
}

// The paths outside the font's glyph definitions that are single closed hexagons, one element
// a line as xmllint prints them.
std::vector<SvgPath> SvgHexagons(const std::vector<std::uint8_t>& svg, std::string& xmllint_says) {
  const std::string out =
      XPathOf(svg, "//*[local-name()=\"path\"][not(ancestor::*[local-name()=\"defs\"])]", xmllint_says);
  std::vector<SvgPath> hexagons;
  std::istringstream lines(out);
  for (std::string element; std::getline(lines, element);) {
    const auto fill = FillOf(element);
    const auto corners = HexagonOf(element);
    if (fill && corners) hexagons.push_back({*corners, *fill});
  }
  return hexagons;
}


// Every corner of a path "M x y L x y ... Z" outside the font's glyphs, filled in `rgb`.
std::vector<std::vector<Point>> SvgShapesFilled(const std::vector<std::uint8_t>& svg, std::uint32_t rgb) {
  std::string xmllint_says;
  std::istringstream lines(
      XPathOf(svg, "//*[local-name()=\"path\"][not(ancestor::*[local-name()=\"defs\"])]", xmllint_says));
  EXPECT_EQ(xmllint_says, "");
  std::vector<std::vector<Point>> shapes;
  for (std::string element; std::getline(lines, element);) {
    const auto at = element.find(" d=\"");
    if (FillOf(element) != rgb || at == std::string::npos) continue;
    std::istringstream d(element.substr(at + 4, element.find('"', at + 4) - at - 4));
    std::vector<Point> corners;
    std::string op;
    for (Point p; d >> op && (op == "M" || op == "L") && d >> p.x >> p.y;) corners.push_back(p);
    shapes.push_back(corners);
  }
  return shapes;
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A unit stored off the map stands where the unit editor's entry repair moves it, with the
// repaired badge on its counter, and the legend explains the badge.
TEST(MapPictureTest, UnitsOffTheMapShowWhereTheUnitEditorMovesThem) {
  const MapScene scene = FixtureScene();
  EXPECT_EQ(scene.units_repaired, 2);
  EXPECT_EQ(scene.units_off_map, 1);
  const PictureOptions options = Options(HexLayout::kOddQ, true);
  const PictureFrame frame = FrameOf(options);
  const PngImage png(RenderMapPicture(scene, options, PictureFormat::kPng).bytes);
  ASSERT_TRUE(png.Ok());
  EXPECT_TRUE(HexShows(png, frame, 1, 4, kPlayer1)) << "(50,3) not deployed: to column 0";
  EXPECT_TRUE(HexShows(png, frame, 45, 21, kPlayer2)) << "(60,20) deployed: to column 44";

  const auto badges = SvgShapesFilled(RenderMapPicture(scene, options, PictureFormat::kSvg).bytes, kRepairedBadge);
  ASSERT_EQ(badges.size(), 3u) << "one a repaired counter, one in the legend";
  std::vector<Point> where;
  for (const auto& corners : badges) {
    ASSERT_FALSE(corners.empty());
    where.push_back(Centroid(corners));
  }
  std::sort(where.begin(), where.end(), [](Point a, Point b) { return a.x < b.x; });
  EXPECT_LT(Distance(where[0], frame.HexCentre(1, 4)), kHexSize);
  EXPECT_LT(Distance(where[1], frame.HexCentre(45, 21)), kHexSize);
  EXPECT_GT(where[2].x, frame.legend_origin.x);
  for (const Point& p : {where[0], where[1]})
    for (const auto& [x, y] : {std::pair{12, 5}, {13, 6}}) EXPECT_GT(Distance(p, frame.HexCentre(x, y)), kHexSize);
}

// The SVG is well-formed XML with exactly one hexagon a hex, filled as the PNG is.
TEST(MapPictureTest, SvgHoldsOneHexagonPathPerHexInTheTerrainColour) {
  const MapScene scene = FixtureScene();
  for (const HexLayout layout : {HexLayout::kOddQ, HexLayout::kEvenR}) {
    SCOPED_TRACE(std::string(HexLayoutName(layout)));
    const PictureOptions options = Options(layout, true);
    const PictureBytes svg = RenderMapPicture(scene, options, PictureFormat::kSvg);
    ASSERT_EQ(svg.error, "");
    std::string xmllint_says;
    const std::vector<SvgPath> hexagons = SvgHexagons(svg.bytes, xmllint_says);
    ASSERT_EQ(xmllint_says, "");
    ASSERT_EQ(hexagons.size(), 45u * 40u);

    const PictureFrame frame = FrameOf(options);
    std::map<std::pair<long, long>, std::uint32_t> fill_at_centre;
    for (const SvgPath& h : hexagons) {
      const Point c = Centroid(h.corners);
      fill_at_centre[{std::lround(c.x * 10), std::lround(c.y * 10)}] = h.rgb;
    }
    std::set<std::pair<long, long>> centres;
    for (int y = 1; y <= 40; ++y)
      for (int x = 1; x <= 45; ++x) {
        const Point c = frame.HexCentre(x, y);
        centres.insert({std::lround(c.x * 10), std::lround(c.y * 10)});
      }
    EXPECT_EQ(centres.size(), fill_at_centre.size()) << "one hexagon on every hex, none twice";
    for (const HexCase& c : kTerrainCases) {
      const Point p = frame.HexCentre(c.x, c.y);
      const auto found = fill_at_centre.find({std::lround(p.x * 10), std::lround(p.y * 10)});
      ASSERT_NE(found, fill_at_centre.end()) << c.what;
      EXPECT_EQ(found->second, c.rgb) << c.what;
    }
  }
}

// A browser opens the SVG at the PNG's size: both measured in pixels, whatever the hex size.
TEST(MapPictureTest, SvgRootIsThePngsSizeInPixels) {
  const MapScene scene = FixtureScene();
  for (const double hex_size : {kMinHexSize, 13.0, kHexSize, kMaxHexSize}) {
    SCOPED_TRACE("hex size " + std::to_string(hex_size));
    PictureOptions options = Options(HexLayout::kOddR, true);
    options.hex_size = hex_size;
    const PngImage png(RenderMapPicture(scene, options, PictureFormat::kPng).bytes);
    ASSERT_TRUE(png.Ok());
    const std::vector<std::uint8_t> svg = RenderMapPicture(scene, options, PictureFormat::kSvg).bytes;
    std::string xmllint_says;
    const std::string size = XPathOf(svg, "concat(/*/@width, \" \", /*/@height)", xmllint_says);
    ASSERT_EQ(xmllint_says, "");
    EXPECT_EQ(size, std::to_string(png.Width()) + "px " + std::to_string(png.Height()) + "px\n");
  }
}

// Every glyph the SVG places is one it defines, and every number in it is plain decimal: no
// exponent, no "nan" or "inf", no "-0".
TEST(MapPictureTest, SvgDefinesEveryGlyphItUsesAndWritesPlainNumbers) {
  for (const double hex_size : {kMinHexSize, kHexSize, kMaxHexSize}) {
    SCOPED_TRACE("hex size " + std::to_string(hex_size));
    PictureOptions options = Options(HexLayout::kOddQ, true);
    options.hex_size = hex_size;
    const std::vector<std::uint8_t> svg = RenderMapPicture(FixtureScene(), options, PictureFormat::kSvg).bytes;
    std::string xmllint_says;
    const std::string used = XPathOf(svg, "//*[local-name()=\"use\"]/@*[local-name()=\"href\"]", xmllint_says);
    ASSERT_EQ(xmllint_says, "");
    const std::string defined = XPathOf(svg, "//*[local-name()=\"symbol\"]/@id", xmllint_says);
    ASSERT_EQ(xmllint_says, "");
    std::set<std::string> ids;
    std::istringstream defined_lines(defined);
    for (std::string line; std::getline(defined_lines, line);) ids.insert(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
    std::istringstream used_lines(used);
    int uses = 0;
    for (std::string line; std::getline(used_lines, line); ++uses) {
      const std::string id = line.substr(line.find("\"#") + 2, line.rfind('"') - line.find("\"#") - 2);
      ASSERT_TRUE(ids.contains(id)) << line;
    }
    if (hex_size >= 12) {
      EXPECT_GT(uses, 45 * 40) << "every hex's label at least";
    }
    const std::string text(svg.begin(), svg.end());
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
      const auto digit = [](char c) { return c >= '0' && c <= '9'; };
      ASSERT_FALSE(digit(text[i]) && (text[i + 1] == 'e' || text[i + 1] == 'E')) << text.substr(i, 12);
      ASSERT_FALSE(text[i] == '-' && text[i + 1] == '0' && !digit(text[i + 2]) && text[i + 2] != '.') << text.substr(i, 12);
    }
  }
}

TEST(MapPictureTest, FormatFollowsTheFileName) {
  EXPECT_EQ(PictureFormatFor("map.png"), PictureFormat::kPng);
  EXPECT_EQ(PictureFormatFor("dir.svg/MAP.PNG"), PictureFormat::kPng);
  EXPECT_EQ(PictureFormatFor("Map.Svg"), PictureFormat::kSvg);
  EXPECT_EQ(PictureFormatFor("map.jpg"), std::nullopt);
  EXPECT_EQ(PictureFormatFor("png"), std::nullopt);
}

// A file name in no encoding, and a legend of names with bytes beyond ASCII, still draw whole:
// the PNG reads back at the picture's size, the SVG is well-formed XML, and the title draws at
// least the glyphs of its ASCII letters, so nothing after a bad byte is lost.
TEST(MapPictureTest, TitlesInAnyEncodingDraw) {
  const auto glyphs_drawn = [](const std::string& title) {
    MapScene scene = FixtureScene();
    scene.title = title;
    const PictureBytes svg = RenderMapPicture(scene, Options(HexLayout::kOddQ, true), PictureFormat::kSvg);
    EXPECT_EQ(svg.error, "");
    std::string xmllint_says;
    const std::string count = XPathOf(svg.bytes, "count(//*[local-name()=\"use\"])", xmllint_says);
    EXPECT_EQ(xmllint_says, "") << title;
    return std::atoi(count.c_str());
  };
  const std::string bad = "BAD\xFF\xC3(NAME\xE2\x82.SCN";
  EXPECT_GE(glyphs_drawn(bad), glyphs_drawn("BAD(NAME.SCN"));
  EXPECT_GT(glyphs_drawn("BAD(NAME.SCN"), glyphs_drawn("B"));

  MapScene scene = FixtureScene();
  scene.title = bad;
  const PictureOptions options = Options(HexLayout::kOddQ, true);
  const PictureBytes png = RenderMapPicture(scene, options, PictureFormat::kPng);
  EXPECT_EQ(png.error, "");
  const PngImage image(png.bytes);
  ASSERT_TRUE(image.Ok());
  EXPECT_EQ(image.Width(), static_cast<int>(std::ceil(FrameOf(options).width)));
}

}  // namespace
}  // namespace scn::picture
