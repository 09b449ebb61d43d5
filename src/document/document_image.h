#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "format/scenario_file.h"

namespace scn {

// Every record byte of the document in one run, laid out as a file lays them out (header,
// players, map, general map record) followed by all 400 unit slots, used or not. What the
// edit history's steps count their offsets in.
inline constexpr std::size_t kDocumentImageSize = Block(BlockId::kUnits).End();

using DocumentImage = std::span<std::uint8_t, kDocumentImageSize>;

void CopyDocumentImage(const ScenarioRecords& doc, DocumentImage image);

// The record byte at `offset` of the image.
std::uint8_t& DocumentByte(ScenarioRecords& doc, std::size_t offset);

}  // namespace scn
