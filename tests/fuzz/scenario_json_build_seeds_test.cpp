// The scenario json build fuzz target over its seeds.
#define LLVMFuzzerTestOneInput ScenarioJsonBuildFuzzEntry
#include "../../fuzz/scenario_json_build_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include "seed_replay.h"

namespace scn::test {
namespace {

TEST(FuzzSeeds, ScenarioJsonBuild) { ReplaySeeds(ScenarioJsonBuildFuzzEntry, SeedFolder("scenario_json_build_fuzz")); }

}  // namespace
}  // namespace scn::test
