/*
 * Pins the byte layout of the scenario records and the values read through it. The field tables
 * are walked against each record's declared size, and the hex cell's bit fields are gathered into
 * one mask per byte. Accessor tests then write through a field and inspect the raw bytes, so a
 * wrong offset, mask or byte order shows up directly. The last tests fix country name lookup and
 * the state of a fresh document.
 */
#include "scenario/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scenario/scenario_document.h"

namespace scn {
namespace {

// Every byte of a record belongs to exactly one field of its table, in offset order.
template <std::size_t N, std::size_t K>
void ExpectFieldsTile(const std::array<RecordField, K>& fields, const char* record) {
  // The first byte no field has claimed yet: a gap makes the next offset larger, an overlap
  // smaller.
  std::size_t next = 0;
  for (const RecordField& f : fields) {
    EXPECT_EQ(f.offset, next) << record << "." << f.name;
    next = f.offset + f.width;
  }
  EXPECT_EQ(next, N) << record;
}

TEST(Records, FieldTablesCoverEveryByteOnce) {
  ExpectFieldsTile<ScenarioHeader::kSize>(header::kFields, "ScenarioHeader");
  ExpectFieldsTile<PlayerRecord::kSize>(player::kFields, "PlayerRecord");
  ExpectFieldsTile<GeneralMapRecord::kSize>(generalmap::kFields, "GeneralMapRecord");
  ExpectFieldsTile<UnitRecord::kSize>(unit::kFields, "UnitRecord");
  // The tiling alone would still pass if a table and its kSize changed together, so the sizes are
  // fixed as numbers too.
  EXPECT_EQ(ScenarioHeader::kSize, 22u);
  EXPECT_EQ(PlayerRecord::kSize, 97u);
  EXPECT_EQ(GeneralMapRecord::kSize, 140u);
  EXPECT_EQ(UnitRecord::kSize, 65u);
  EXPECT_EQ(HexMap::kSize, 10800u);
}

TEST(Records, HexCellBitFieldsSplitTheirBytesExactly) {
  std::array<unsigned, 4> covered{};
  for (const BitField& b : hexcell::kBitFields) {
    EXPECT_EQ(covered[b.byte] & b.Mask(), 0u) << b.name << " overlaps";
    covered[b.byte] |= b.Mask();
  }
  // Four bytes are split into bits; the word at offset 4 fills the rest of the cell.
  for (unsigned byte_mask : covered) EXPECT_EQ(byte_mask, 0xFFu);
  EXPECT_EQ(hexcell::NameEntry.offset, 4);
  EXPECT_EQ(hexcell::NameEntry.width, 2);
}

TEST(Records, AccessorsReadAndWriteTheStoredBytes) {
  HexCell cell;
  // 0xE5 is 1110 0101: the top three bits give 7, the low ones 5.
  cell.bytes[0] = 0xE5;
  EXPECT_EQ(cell.Get(hexcell::OwnershipCountry), 5u);
  EXPECT_EQ(cell.Get(hexcell::OwnershipPlayer), 7u);
  cell.bytes[3] = 0xFF;
  cell.Set(hexcell::DeploymentPlayer3, 0);  // only its bit changes
  EXPECT_EQ(cell.bytes[3], 0xEF);

  UnitRecord u;
  u.Set(unit::Unknown43, 0xABCD);  // an odd offset: a word is two bytes, low first
  EXPECT_EQ(u.bytes[43], 0xCD);
  EXPECT_EQ(u.bytes[44], 0xAB);
  EXPECT_EQ(u.Get(unit::Unknown43), 0xABCDu);
  u.Set(unit::Country, 0x12345);  // a word keeps 16 bits; its neighbours are untouched
  EXPECT_EQ(u.Get(unit::Country), 0x2345u);
  EXPECT_EQ(u.bytes[38], 0);
}

TEST(Records, CountryNamesRepeatEvery32Codes) {
  EXPECT_EQ(CountryName(0), "Non");
  EXPECT_EQ(CountryName(8), "Germany");
  EXPECT_EQ(CountryName(23), "United Kingdom");
  EXPECT_EQ(CountryName(26), "Republican");
  for (int code = 27; code <= 31; ++code) EXPECT_EQ(CountryName(code), "Unused");
  // Code 52 wraps to 20, and 255 to 31.
  EXPECT_EQ(CountryName(32 + 20), "Russia");
  EXPECT_EQ(CountryName(255), "Unused");
}

TEST(Records, TheDocumentStartsEmptyWithNothingLoaded) {
  const ScenarioDocument doc;
  EXPECT_EQ(doc.load_status, 1);
  EXPECT_EQ(doc.unit_count, 0);
  EXPECT_TRUE(std::all_of(doc.Unit(400).bytes.begin(), doc.Unit(400).bytes.end(),
                          [](std::uint8_t b) { return b == 0; }));
  // Coordinates start at 1 and the first runs fastest, so (2, 1) is index 1.
  EXPECT_EQ(&doc.map.At(45, 40), &doc.map.cells.back());
  EXPECT_EQ(&doc.map.At(2, 1), &doc.map.cells[1]);
}

}  // namespace
}  // namespace scn
