#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "format/file_blocks.h"
#include "format/records.h"

namespace scn {

using PlayerRecords = std::array<PlayerRecord, kPlayerCount>;

namespace scnfile {
// A file holds at most this many unit records; any bytes after them are trailing data.
inline constexpr std::size_t kMostUnitRecords = Block(BlockId::kUnits).count;
inline constexpr int kTooManyAbove = 400;  // more announced than this: the too-many box
inline constexpr int kTooManyKeep = 399;   // ... and only this many are read
}  // namespace scnfile

// The unit records the players announce: NewUnits then CurrentUnits of players 1 to 4, summed
// in signed 16-bit arithmetic, wrapping on overflow as the game does.
std::int16_t HeaderUnitTotal(const PlayerRecords& players);
// The same eight words summed without wrapping: how a total that wrapped below 0 is shown.
unsigned AnnouncedUnitWords(const PlayerRecords& players);

// The boxes a load shows, in this order.
struct LoadReport {
  std::optional<int> too_many_total;  // the too-many box, with the announced total
  struct Mismatch {
    int read;
    unsigned total;
  };
  std::optional<Mismatch> mismatch;  // the count-mismatch box
};

// Which unit records a file holds and which of them the load reads; every reader of the format
// (the editor's load, each scntool command) takes both from here.
struct UnitRecordCount {
  // The whole 65-byte records after the fixed blocks, at most kMostUnitRecords.
  std::size_t held = 0;
  // The first `read` of them: as many as the players announce, at most 400 (above 400, 399),
  // never more than are held; none when the total is below 0.
  std::size_t read = 0;
  // The bytes after the held records: a partial record, records past the last held, anything.
  std::size_t trailing = 0;
  // Of those, the bytes of a record the file ends in before it holds the most records.
  std::size_t partial = 0;
  LoadReport report;  // what the load shows about the count
};

// The count for a file of `file_size` bytes (at least the fixed blocks) announcing `players`.
UnitRecordCount CountUnitRecords(const PlayerRecords& players, std::size_t file_size);

}  // namespace scn
