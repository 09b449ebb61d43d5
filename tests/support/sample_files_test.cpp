/*
 * Checks the sample files against the format code that loads them, so that other tests can build
 * on them. The demo map is read byte by byte, while the scenarios go through ParseScenario and are
 * judged by the image and report it returns.
 */
#include "support/sample_files.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstring>

#include "format/scenario_file.h"

namespace scn {
namespace {

TEST(SampleFiles, TheDemoMapHoldsEveryTerrainCode) {
  const std::vector<std::uint8_t> map = sample::DemoMap();
  ASSERT_EQ(map.size(), 10u + 1800u * 7u);
  EXPECT_EQ(map[2] | map[3] << 8, 45);
  EXPECT_EQ(map[4] | map[5] << 8, 40);
  std::bitset<256> seen;
  for (std::size_t tile = 0; tile < 1800; ++tile) seen.set(map[10 + 7 * tile]);
  EXPECT_TRUE(seen.all());
}

TEST(SampleFiles, TheDemoScenarioLoadsWithoutABoxAndNamesItsMap) {
  const ParseResult parsed = ParseScenario(sample::DemoScenario());
  ASSERT_TRUE(parsed.scenario);
  const ScenarioImage& image = parsed.scenario->image;
  EXPECT_EQ(image.units.size(), static_cast<std::size_t>(sample::kDemoUnitCount));
  EXPECT_FALSE(parsed.scenario->units.report.too_many_total);
  EXPECT_FALSE(parsed.scenario->units.report.mismatch);
  for (const PlayerRecord& p : image.players) EXPECT_NE(p.Get(player::MainCountry), 0u);
  // Nine bytes are compared, so the NUL after the name is checked too.
  EXPECT_EQ(std::memcmp(image.general_map.Ptr(generalmap::MapFileName), "DEMO.MAP\0", 9), 0);
  int owned = 0, supply = 0, victory = 0, deployment = 0, named = 0;
  // The masks read the cell's raw bytes, not the hexcell fields the demo was written with. The
  // limits are floors: nine cities give nine supply hexes, for instance, where more than 5 are
  // asked for.
  for (const HexCell& c : image.map.cells) {
    owned += c.bytes[0] != 0;
    supply += (c.bytes[1] & 0x0F) != 0;
    victory += (c.bytes[2] & 0x7E) != 0;
    deployment += (c.bytes[3] & 0x3C) != 0;
    named += c.Get(hexcell::NameEntry) != 0;
  }
  EXPECT_GT(owned, 50);
  EXPECT_GT(supply, 5);
  EXPECT_GT(victory, 5);
  EXPECT_GT(deployment, 20);
  EXPECT_GT(named, 10);
  for (const UnitRecord& u : image.units) {
    EXPECT_LE(u.Get(unit::HexPositionX), 44u);
    EXPECT_LE(u.Get(unit::HexPositionY), 39u);
  }
}

TEST(SampleFiles, RandomScenariosAnnounceWhatTheyAreAskedTo) {
  // Two records are present whatever is announced; 70,000 is more than one 16-bit word can hold,
  // so the sum must not wrap.
  for (int total : {0, 7, 400, 401, 70000}) {
    const std::vector<std::uint8_t> file = sample::RandomScenario(5, total, 2, 3);
    EXPECT_EQ(file.size(), 11350u + 2u * 65u + 3u);
    const ParsedScenario parsed = *ParseScenario(file).scenario;
    EXPECT_EQ(AnnouncedUnitWords(parsed.image.players), static_cast<unsigned>(total));
  }
}

}  // namespace
}  // namespace scn
