// Every folder of tests/journeys: the whole program on its keys ends on the screen of its
// screen.txt and colours.txt, and writes what its written.txt lists (nothing when it has none).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/journey.h"

namespace scn::test {
namespace {

std::string TextIn(const std::filesystem::path& path) {
  return std::filesystem::exists(path) ? ReadTextFile(path) : std::string();
}

class Journeys : public ::testing::TestWithParam<std::string> {};

TEST_P(Journeys, EndOnTheirScreenHavingWrittenWhatTheyList) {
  const Journey journey = ReadJourney(kJourneysDir / GetParam());
  const JourneyResult result = RunJourney(journey);
  ASSERT_EQ(result.fault, "");
  EXPECT_EQ(LineDifference(TextIn(journey.dir / "screen.txt"), ScreenText(result.screen)), "")
      << "the characters of the screen differ";
  EXPECT_EQ(LineDifference(TextIn(journey.dir / "colours.txt"), ColourMap(result.screen)), "")
      << "the colours or the cursor differ";
  EXPECT_EQ(LineDifference(TextIn(journey.dir / "written.txt"),
                           WrittenText(result.written, MakeFixture(journey.fixture))), "")
      << "the files written differ";
}

INSTANTIATE_TEST_SUITE_P(Folders, Journeys, ::testing::ValuesIn(JourneyNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace scn::test
