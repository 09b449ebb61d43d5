// Build from any JSON text: it must not crash, it must accept only what a second JSON parser
// takes as valid JSON (with no key twice in an object), and whatever it accepts must dump back to
// the same values and build again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "interchange/json/scenario_json.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The input's values as the dump writes them: hex digits in lowercase; names as the dump spells
// their bytes are compared through the bytes instead.
bool SameNumbers(const nlohmann::json& input, const nlohmann::json& dumped) {
  if (input.is_object()) {
    for (const auto& item : input.items())
      if (!dumped.contains(item.key()) || !SameNumbers(item.value(), dumped[item.key()])) return false;
    return true;
  }
  if (input.is_array()) {
    if (!dumped.is_array() || dumped.size() != input.size()) return false;
    for (std::size_t i = 0; i < input.size(); ++i)
      if (!SameNumbers(input[i], dumped[i])) return false;
    return true;
  }
  return !input.is_number() || input == dumped;
}

// Every scenario holds 1,800 hex cells, which would make each input a megabyte: an object that
// names no hexmap is built a second time with a map of plain cells put before its keys, so that
// a few kilobytes of header, players and units reach the building of a whole scenario.
const std::string& PlainCells() {
  static const std::string cells = [] {
    const std::string dump = scn::DumpJson(scn::ScenarioParts{});
    const std::size_t from = dump.find("  \"hexmap\": [");
    const std::string end = "\n  ],\n";
    return dump.substr(from, dump.find(end, from) + end.size() - from);
  }();
  return cells;
}

// `values`: the text whose numbers the built file must hold (the input without the cells put in).
void Check(std::string_view text, std::string_view values) {
  using namespace scn;
  const BuildResult built = BuildFromJson(text, false);
  Require(built.bytes.has_value() == built.errors.empty());
  if (!built.bytes) return;
  Require(nlohmann::json::accept(text));
  std::string error;
  const auto parts = SplitScenario(*built.bytes, error);
  Require(parts.has_value());
  const std::string dumped = DumpJson(*parts);
  const BuildResult again = BuildFromJson(dumped, false);
  Require(again.bytes && *again.bytes == *built.bytes);
  Require(SameNumbers(nlohmann::json::parse(values), nlohmann::json::parse(dumped)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, text);
  if (text.starts_with('{') && text.find("\"hexmap\"") == std::string_view::npos) Check("{\n" + PlainCells() + std::string(text.substr(1)), text);
  return 0;
}
