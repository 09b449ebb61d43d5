/*
 * Checks the record layouts at two levels: the field tables as data, then the accessors that read
 * and write bytes through them. The table tests show that fields tile each record and bit fields
 * fill their bytes, which is what lets the accessor tests expect neighbouring bits and bytes to
 * stay untouched. Sizes, form ranges and country names are pinned as literal values, so a changed
 * table fails here until the literals are changed as well. The last test looks at a new document's
 * zeroed records and at how map coordinates find their cells.
 */
#include "format/records.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <algorithm>
#include <vector>

#include "format/file_blocks.h"
#include "format/record_tables.h"
#include "support/document_edits.h"
#include "document/scenario_document.h"

namespace scn {
namespace {

// Every byte of a record belongs to exactly one field of its table, in offset order.
template <std::size_t N, std::size_t K>
void ExpectFieldsTile(const std::array<RecordField, K>& fields, const char* record) {
  // Holds the end of the field before: a gap gives an offset above it, an overlap one below it. It
  // is then set from the field just seen, so one wrong offset does not make every later field
  // fail.
  std::size_t next = 0;
  for (const RecordField& f : fields) {
    EXPECT_EQ(f.offset, next) << record << "." << f.name;
    next = f.offset + f.width;
  }
  // Catches bytes left uncovered after the last field, which the loop cannot see.
  EXPECT_EQ(next, N) << record;
}

TEST(Records, FieldTablesCoverEveryByteOnce) {
  ExpectFieldsTile<ScenarioHeader::kSize>(header::kFields, "ScenarioHeader");
  ExpectFieldsTile<PlayerRecord::kSize>(player::kFields, "PlayerRecord");
  ExpectFieldsTile<GeneralMapRecord::kSize>(generalmap::kFields, "GeneralMapRecord");
  ExpectFieldsTile<UnitRecord::kSize>(unit::kFields, "UnitRecord");
  EXPECT_EQ(ScenarioHeader::kSize, 22u);
  EXPECT_EQ(PlayerRecord::kSize, 97u);
  EXPECT_EQ(GeneralMapRecord::kSize, 140u);
  EXPECT_EQ(UnitRecord::kSize, 65u);
  // The size agrees with 45 by 40 hexes of 6 bytes each: 1800 * 6 = 10800.
  EXPECT_EQ(HexMap::kSize, 10800u);
}

TEST(Records, HexCellBitFieldsSplitTheirBytesExactly) {
  // One mask for each of a cell's first four bytes. A bit already set means an overlap, and a mask
  // short of 0xFF at the end means an unclaimed bit. The name entry takes the two bytes after
  // them, 4 and 5.
  std::array<unsigned, 4> covered{};
  for (const BitField& b : hexcell::kBitFields) {
    EXPECT_EQ(covered[b.byte] & b.Mask(), 0u) << b.name << " overlaps";
    covered[b.byte] |= b.Mask();
  }
  for (unsigned byte_mask : covered) EXPECT_EQ(byte_mask, 0xFFu);
  EXPECT_EQ(hexcell::NameEntry.offset, 4);
  EXPECT_EQ(hexcell::NameEntry.width, 2);
}

// Text formats look fields up by name: within a record each name is unique and snake_case, and
// every field says what it means.
TEST(Records, EveryFieldHasAUniqueSnakeCaseNameAndAMeaning) {
  for (const FileBlock& block : kFileBlocks) {
    // Made anew for each block, so two record types may share a field name.
    std::set<std::string_view> names;
    for (const FieldSpec& f : block.record->fields) {
      EXPECT_TRUE(names.insert(f.name).second) << block.record->name << "." << f.name;
      EXPECT_FALSE(f.meaning.empty()) << f.name;
      EXPECT_EQ(f.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos)
          << f.name;
      if (f.kind == FieldKind::kNumber) {
        EXPECT_LE(f.min, f.max) << f.name;
        // A form limit above what the field's width can hold would let a form accept a number that
        // cannot be stored.
        EXPECT_LE(f.max, f.WidthMax()) << f.name;
      }
    }
  }
}

// The ranges the forms enforce; a value of 0 is always taken (an empty field means 0).
TEST(Records, FormRangesAreTheEditorsOwn) {
  const struct {
    FieldSpec field;
    unsigned min, max;
  } cases[] = {
      {header::DateDay, 0, 31},       {header::DateMonth, 0, 12},    {unit::LeaderIndex, 0, 65},
      {unit::Player, 0, 6},           {unit::Country, 0, 31},        {unit::UnitDeployed, 0, 2},
      {unit::UnitDirection, 0, 15},   {unit::TotalStrength, 1, 15},  {unit::CurrentStrength, 1, 15},
      {unit::Side, 0, 255},           {hexcell::OwnershipPlayer, 0, 7}, {hexcell::Zone, 0, 15},
      {unit::HexPositionX, 0, 44},     {unit::HexPositionY, 0, 39},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.field.min, c.min) << c.field.name;
    EXPECT_EQ(c.field.max, c.max) << c.field.name;
  }
  const FieldSpec strength = unit::TotalStrength;
  // Zero passes although the minimum is 1; 16 is one past the maximum of 15.
  EXPECT_TRUE(strength.InFormRange(0));
  EXPECT_FALSE(strength.InFormRange(16));
  EXPECT_FALSE(FieldSpec(unit::UnitDeployed).InFormRange(3));
}

TEST(Records, AccessorsReadAndWriteTheStoredBytes) {
  HexCell cell;
  // 0xE5 is 111 00101 in bits: the low five give country 5, the top three give player 7.
  cell.bytes[0] = 0xE5;
  EXPECT_EQ(cell.Get(hexcell::OwnershipCountry), 5u);
  EXPECT_EQ(cell.Get(hexcell::OwnershipPlayer), 7u);
  cell.bytes[3] = 0xFF;
  cell.Set(hexcell::DeploymentPlayer3, 0);  // only its bit changes
  // 0xFF less bit 4 (0x10) is 0xEF.
  EXPECT_EQ(cell.bytes[3], 0xEF);

  // The same field as a run-time FieldSpec, working on a raw byte pointer, must reach the same bit
  // as the typed accessors.
  const FieldSpec deployment3 = hexcell::DeploymentPlayer3;
  EXPECT_EQ(deployment3.Read(cell.bytes.data()), 0u);
  deployment3.Write(cell.bytes.data(), 1);
  EXPECT_EQ(cell.bytes[3], 0xFF);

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
  // 52 wraps to code 20, and 255, which is 7 * 32 + 31, wraps to 31.
  EXPECT_EQ(CountryName(32 + 20), "Russia");
  EXPECT_EQ(CountryName(255), "Unused");
}

TEST(Records, TheDocumentStartsEmptyWithNothingLoaded) {
  const ScenarioDocument doc;
  EXPECT_FALSE(doc.Loaded());
  EXPECT_EQ(doc.Records().unit_count, 0);
  // Unit 400 can be read even though the unit count is 0: the count does not limit access to the
  // record storage.
  EXPECT_TRUE(std::all_of(doc.Records().Unit(400).bytes.begin(), doc.Records().Unit(400).bytes.end(),
                          [](std::uint8_t b) { return b == 0; }));
  // Comparing addresses shows that At refers to the stored cell itself. Coordinates start at 1
  // with x first and x runs fastest, so (2, 1) is index 1 and (45, 40) is the last cell.
  EXPECT_EQ(&doc.Records().map.At(45, 40), &doc.Records().map.cells.back());
  EXPECT_EQ(&doc.Records().map.At(2, 1), &doc.Records().map.cells[1]);
}

}  // namespace
}  // namespace scn
