#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "interchange/scenario_parts.h"
#include "interchange/text_pieces.h"

namespace scn {

// A scenario for reading its changes in a diff (git's textconv), not for building it back: one
// line per record with only its fields that are not zero, the hex map as one line per cell that
// holds anything, the bytes after the unit records as lines of hex. A first line counts the
// records, so that a record left out for being all zero is still told apart: every byte of the
// file shows. Made a piece at a time.
void TextconvView(const ScenarioParts& parts, TextPieces& out);
std::string TextconvView(const ScenarioParts& parts);

// What a file that is no scenario holds, for the same diff: a line saying why, then its bytes
// as lines of hex.
void RawBytesView(std::span<const std::uint8_t> file, const std::string& why, TextPieces& out);
std::string RawBytesView(std::span<const std::uint8_t> file, const std::string& why);

}  // namespace scn
