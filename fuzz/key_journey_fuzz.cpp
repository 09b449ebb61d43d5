// Any key script through the whole main menu over the demo scenario, then Esc until the program
// ends: it must never crash, hang, throw, trap the user, leave the screen or its cursor off the
// 80 x 25 / 80 x 50 grid, change the unit count or a byte no editor shows, or leave a file behind.
// The scratch workspace is made once; each run reloads the scenario from its first bytes and
// stands in the workspace, where the load picker starts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../tests/support/key_journey.h"

namespace {

// Longer scripts only repeat what shorter ones reach, more slowly.
constexpr std::size_t kMaxKeys = 4000;

const scn::test::DemoWorkspace& Workspace() {
  static const scn::test::DemoWorkspace workspace;
  return workspace;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<scn::KeyCode> keys(data, data + std::min(size, kMaxKeys));
  const scn::test::JourneyOutcome outcome = scn::test::RunKeyJourney(Workspace(), keys);
  if (!outcome.fault.empty()) {
    std::fprintf(stderr, "key journey fault after %zu keys: %s\n", outcome.keys_used,
                 outcome.fault.c_str());
    std::abort();
  }
  return 0;
}
