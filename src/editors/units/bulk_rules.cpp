/*
 * Changes unit records in place, one pass per tool, without touching the screen or the document. A
 * rule may write back the value a field already had, since the caller compares whole records
 * afterwards. Units a rule does not apply to stay as they came.
 */
#include "editors/units/bulk_rules.h"

#include <algorithm>

#include "format/unit_position_repair.h"

namespace scn {

namespace {
constexpr unsigned kDefaultStrength = 10;

// The four tests stand alone: a unit at 0/2/0/10 still takes a new level while its bars stay 2.
void ApplyToUnit(UnitRecord& u, const GlobalUnitSettings& s) {
  if (u.Get(unit::ExperienceLevel) == 0) u.Set(unit::ExperienceLevel, s.experience_level);
  if (u.Get(unit::ExperienceBar) == 0) u.Set(unit::ExperienceBar, s.experience_bar);
  if (u.Get(unit::Entrenchment) == 0) u.Set(unit::Entrenchment, s.entrenchment);
  // A strength left empty reads 0, which is no strength a unit can have.
  if (u.Get(unit::CurrentStrength) == kDefaultStrength && s.strength != 0) {
    u.Set(unit::CurrentStrength, s.strength);
    // Total strength is replaced whatever it was, since only the current one is tested.
    u.Set(unit::TotalStrength, s.strength);
  }
}
}  // namespace

void ApplyGlobalSettings(std::span<UnitRecord> units, const GlobalSettingsByPlayer& settings) {
  for (UnitRecord& u : units) {
    const unsigned player = u.Get(unit::Player);
    // The stored player counts from 0, so 0 takes column P1; a value past the array leaves the
    // unit alone.
    if (player < settings.size()) ApplyToUnit(u, settings[player]);
  }
}

void FitExperience(std::span<UnitRecord> units, std::mt19937& generator) {
  std::uniform_int_distribution<unsigned> within_hundred(0, 99);
  for (UnitRecord& u : units) {
    u.Set(unit::ExperienceLevel, u.Get(unit::ExperienceBar) * 100 + within_hundred(generator));
  }
}

void SwitchCodes(std::span<UnitRecord> units, const SwitchUnitRequest& request) {
  for (UnitRecord& u : units) {
    if (u.Get(unit::UnitCode) != request.from_code) continue;
    u.Set(unit::UnitCode, request.to_code);
    // Appearance and mount code are written even when 0.
    u.Set(unit::UnitAppearance, request.appearance);
    u.Set(unit::UnitMountCode, request.mount_code);
    if (request.name_entry > 0) u.Set(unit::NameEntry, request.name_entry);
  }
}

void RepairUnitPositions(std::span<UnitRecord> units) {
  for (UnitRecord& u : units) RepairUnitPosition(u);
}

}  // namespace scn
