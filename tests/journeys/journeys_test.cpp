// Every folder of tests/journeys: the whole program on its keys ends on the screen of its
// screen.txt and colours.txt, and writes what its written.txt lists (nothing when it has none).
#include <gtest/gtest.h>

#include "support/journey_expected.h"

namespace scn::test {
namespace {

class Journeys : public ::testing::TestWithParam<std::string> {};

TEST_P(Journeys, EndOnTheirScreenHavingWrittenWhatTheyList) {
  const Journey journey = ReadJourney(kJourneysDir / GetParam());
  const JourneyResult result = RunJourney(journey);
  ASSERT_EQ(result.fault, "");
  EXPECT_EQ(JourneyDifference(journey, result.screen, result.written), "");
}

// The page's tests read the journeys' files through these readers: read back, the files give
// the screen and the bytes they were written from.
TEST_P(Journeys, FilesReadBackAsTheScreenAndBytesTheyDescribe) {
  const Journey journey = ReadJourney(kJourneysDir / GetParam());
  const std::vector<FixtureFile> written = ReadJourneyWritten(journey.dir, MakeFixture(journey.fixture));
  EXPECT_EQ(JourneyDifference(journey, ReadJourneyScreen(journey.dir), written), "");
}

INSTANTIATE_TEST_SUITE_P(Folders, Journeys, ::testing::ValuesIn(JourneyNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace scn::test
