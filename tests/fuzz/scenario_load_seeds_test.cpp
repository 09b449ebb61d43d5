// The scenario load fuzz target over its seeds.
#define LLVMFuzzerTestOneInput ScenarioLoadFuzzEntry
#include "../../fuzz/scenario_load_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include "seed_replay.h"

namespace scn::test {
namespace {

TEST(FuzzSeeds, ScenarioLoad) { ReplaySeeds(ScenarioLoadFuzzEntry, SeedFolder("scenario_load_fuzz")); }

}  // namespace
}  // namespace scn::test
