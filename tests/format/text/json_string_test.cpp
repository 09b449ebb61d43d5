// A text written as a JSON string reads back as itself and is spelled as nlohmann-json spells it,
// so the lists scntool writes by hand look as the ones it writes through the library.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "format/text/json_string.h"

namespace scn {
namespace {

TEST(JsonString, SpelledAsTheLibrarySpellsIt) {
  using namespace std::string_literals;
  for (const std::string& text : {""s, "plain"s, "a \"quote\" and a \\ backslash"s, "tab\there, line\nend\r"s,
                                  "\b\f\x01\x1f\x7f"s, "nul \0 inside"s, "Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac"s,
                                  "\"\\\""s}) {
    std::string ours;
    AppendJsonString(ours, text);
    EXPECT_EQ(ours, nlohmann::json(text).dump()) << ours;
    EXPECT_EQ(nlohmann::json::parse(ours).get<std::string>(), text);
  }
}

}  // namespace
}  // namespace scn
