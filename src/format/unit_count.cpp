/*
 * Works out how many unit records a file holds from its size, and how many of them a load reads
 * from the players' announced total. The two are compared only after the too-many limit has been
 * applied.
 */
#include "format/unit_count.h"

#include <algorithm>

namespace scn {

std::int16_t HeaderUnitTotal(const PlayerRecords& players) {
  std::uint16_t sum = 0;
  for (const PlayerRecord& p : players)
    sum = static_cast<std::uint16_t>(sum + p.Get(player::NewUnits) + p.Get(player::CurrentUnits));
  return static_cast<std::int16_t>(sum);
}

unsigned AnnouncedUnitWords(const PlayerRecords& players) {
  unsigned sum = 0;
  for (const PlayerRecord& p : players) sum += p.Get(player::NewUnits) + p.Get(player::CurrentUnits);
  return sum;
}

UnitRecordCount CountUnitRecords(const PlayerRecords& players, std::size_t file_size) {
  const FileBlock& units = Block(BlockId::kUnits);
  // Needs a file no shorter than the fixed blocks, or the unsigned subtraction would wrap.
  const std::size_t after_fixed = file_size - units.offset;
  UnitRecordCount count;
  count.held = std::min(after_fixed / units.record->size, scnfile::kMostUnitRecords);
  count.trailing = after_fixed - count.held * units.record->size;
  if (count.held < scnfile::kMostUnitRecords) count.partial = count.trailing;

  const int total = HeaderUnitTotal(players);
  int wanted = total;
  if (wanted > scnfile::kTooManyAbove) {
    count.report.too_many_total = total;
    wanted = scnfile::kTooManyKeep;
  }
  const int read = std::clamp(wanted, 0, static_cast<int>(count.held));
  count.read = static_cast<std::size_t>(read);
  // With 401 announced and 300 held, both boxes are set, and this one shows 300 against 399. A
  // total of 40000 wraps to -25536, reads none and shows as 40000.
  if (read != wanted) {
    const unsigned shown = wanted < 0 ? AnnouncedUnitWords(players) : static_cast<unsigned>(wanted);
    count.report.mismatch = LoadReport::Mismatch{read, shown};
  }
  return count;
}

}  // namespace scn
