// The key journey fuzz target over its seeds.
#define LLVMFuzzerTestOneInput KeyJourneyFuzzEntry
#include "../../fuzz/key_journey_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include "seed_replay.h"

namespace scn::test {
namespace {

TEST(FuzzSeeds, KeyJourney) { ReplaySeeds(KeyJourneyFuzzEntry, SeedFolder("key_journey_fuzz")); }

}  // namespace
}  // namespace scn::test
