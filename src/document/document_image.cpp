#include "document/document_image.h"

#include <algorithm>
#include <stdexcept>

#include "format/scenario_file.h"

namespace scn {

namespace {
static_assert(kDocumentImageSize == scnfile::kFixedSize + scnfile::kUnitSize * kMaxUnits);

template <std::size_t N>
std::size_t CopyRecord(const ByteRecord<N>& record, std::uint8_t* to) {
  std::copy(record.bytes.begin(), record.bytes.end(), to);
  return N;
}

// The record holding `offset` and the offset within it.
template <typename Record, std::size_t Count>
std::uint8_t& ByteOf(std::array<Record, Count>& records, std::size_t offset) {
  return records[offset / Record::kSize].bytes[offset % Record::kSize];
}
}  // namespace

void CopyDocumentImage(const ScenarioDocument& doc, DocumentImage image) {
  std::uint8_t* at = image.data();
  at += CopyRecord(doc.header, at);
  for (const PlayerRecord& p : doc.players) at += CopyRecord(p, at);
  for (const HexCell& c : doc.map.cells) at += CopyRecord(c, at);
  at += CopyRecord(doc.general_map, at);
  for (const UnitRecord& u : doc.units) at += CopyRecord(u, at);
}

std::uint8_t& DocumentByte(ScenarioDocument& doc, std::size_t offset) {
  using namespace scnfile;
  if (offset >= kDocumentImageSize) throw std::out_of_range("document byte " + std::to_string(offset));
  if (offset >= kUnitsOffset) return ByteOf(doc.units, offset - kUnitsOffset);
  if (offset >= kGeneralMapOffset) return doc.general_map.bytes[offset - kGeneralMapOffset];
  if (offset >= kMapOffset) return ByteOf(doc.map.cells, offset - kMapOffset);
  if (offset >= kPlayersOffset) return ByteOf(doc.players, offset - kPlayersOffset);
  return doc.header.bytes[offset];
}

}  // namespace scn
