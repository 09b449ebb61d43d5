/*
 * Maps the records to one flat run of bytes in file order and back: one function copies every
 * block to its offset, the other finds the single live byte behind an offset.
 */
#include "document/document_image.h"

#include <algorithm>
#include <stdexcept>

#include "format/scenario_file.h"

namespace scn {

void CopyDocumentImage(const ScenarioRecords& doc, DocumentImage image) {
  ForEachBlock(doc, kMaxUnits, [&](const FileBlock& block, std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(block.offset));
  });
}

std::uint8_t& DocumentByte(ScenarioRecords& doc, std::size_t offset) {
  if (offset >= kDocumentImageSize) throw std::out_of_range("document byte " + std::to_string(offset));
  const FileBlock& block = BlockHolding(offset);
  const std::size_t within = offset - block.offset;
  // With a block at offset 100 and records of 20 bytes, offset 145 is 45 into the block: byte 5 of
  // record 2.
  return RecordBytes(doc, block.id, within / block.record->size)[within % block.record->size];
}

}  // namespace scn
