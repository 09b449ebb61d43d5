// build reads a text in one pass where it can and falls back on the tree pass: whichever runs,
// the bytes, the errors and the warnings (in their order) are the tree pass's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "interchange/json_build_passes.h"
#include "support/sample_files.h"

namespace scn {
namespace {

using Json = nlohmann::ordered_json;

std::string DumpOf(const std::vector<std::uint8_t>& file) {
  std::string error;
  return DumpJson(*SplitScenario(file, error));
}

// The same JSON with every object's keys in reverse order.
Json Reversed(const Json& value) {
  if (value.is_array()) {
    Json list = Json::array();
    for (const Json& item : value) list.push_back(Reversed(item));
    return list;
  }
  if (!value.is_object()) return value;
  Json object = Json::object();
  std::vector<std::pair<std::string, Json>> items;
  for (const auto& item : value.items()) items.emplace_back(item.key(), Reversed(item.value()));
  for (auto it = items.rbegin(); it != items.rend(); ++it) object[it->first] = it->second;
  return object;
}

TEST(BuildPasses, BothPassesAgreeAndTheOnePassTakesEveryCleanText) {
  const std::string demo = DumpOf(sample::DemoScenario());
  // Every value random: thousands of values outside their form's range.
  const std::string random = DumpOf(sample::RandomScenario(5, 30, 30, 7));
  std::string duplicated = demo;
  duplicated.insert(duplicated.find("\"side\": "), "\"side\": 3, ");
  const struct {
    const char* what;
    std::string text;
    bool strict;
    bool one_pass;  // the one pass builds it alone
  } cases[] = {
      {"the demo", demo, false, true},
      {"random values, warnings", random, false, true},
      {"random values, strict", random, true, false},
      {"every object's keys reversed", Reversed(Json::parse(random)).dump(), false, true},
      {"compact, reversed, strict", Reversed(Json::parse(random)).dump(), true, false},
      {"a key twice: the tree keeps the last", duplicated, false, false},
      {"cut in half", demo.substr(0, demo.size() / 2), false, false},
      {"not an object", "[1, 2]", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto one_pass = BuildFromJsonInOnePass(c.text, c.strict);
    EXPECT_EQ(one_pass.has_value(), c.one_pass);
    const BuildResult tree = BuildFromJsonTree(c.text, c.strict);
    const BuildResult built = BuildFromJson(c.text, c.strict);
    EXPECT_EQ(built.bytes, tree.bytes);
    EXPECT_EQ(built.errors, tree.errors);
    EXPECT_EQ(built.warnings, tree.warnings);
    if (one_pass) {
      EXPECT_EQ(one_pass->warnings, tree.warnings);
    }
  }
}

}  // namespace
}  // namespace scn
