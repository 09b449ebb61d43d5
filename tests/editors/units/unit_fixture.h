#pragma once
#include <initializer_list>
#include <memory>

#include "editors/app.h"
#include "format/records.h"
#include "support/document_edits.h"
#include "consoles/scripted/scripted_console.h"

namespace scn::test {

// An App over a scripted console with a loaded, empty scenario of `unit_count` units.
struct UnitJourney {
  explicit UnitJourney(int unit_count, std::initializer_list<KeyCode> keys = {})
      : console(keys), app(console) {
    test::SetLoaded(app.doc);
    test::Records(app.doc).unit_count = static_cast<std::int16_t>(unit_count);
    for (int n = 1; n <= unit_count; ++n) test::Records(app.doc).Unit(n).Set(unit::UnitNumber, n);
  }
  void Place(int n, unsigned x, unsigned y, unsigned deployed = 2) {
    UnitRecord& u = test::Records(app.doc).Unit(n);
    u.Set(unit::HexPositionX, x);
    u.Set(unit::HexPositionY, y);
    u.Set(unit::UnitDeployed, deployed);
  }
  ScriptedConsole console;
  App app;
};

// Every byte of the record different from every other: a field read at a wrong offset shows.
inline UnitRecord DistinctBytesUnit() {
  UnitRecord u;
  for (std::size_t i = 0; i < UnitRecord::kSize; ++i) u.bytes[i] = static_cast<std::uint8_t>(3 * i + 1);
  return u;
}

}  // namespace scn::test
