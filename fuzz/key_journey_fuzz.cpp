// Any key script through the whole main menu over the demo scenario, then Esc until the program
// ends: it must never crash, hang, throw, trap the user, leave the screen or its cursor off the
// 80 x 25 / 80 x 50 grid, change the unit count or a byte no editor shows, or leave a file behind.
// An input whose first byte is 0 (no key the reader ever gives) is read as navigation keys only,
// one per byte, and must leave every byte of the scenario as it was.
// The scratch workspace is made once; each run reloads the scenario from its first bytes and
// stands in the workspace, where the load picker starts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "../tests/support/key_journey.h"

namespace {

// Longer scripts only repeat what shorter ones reach, more slowly.
constexpr std::size_t kMaxKeys = 4000;

const scn::test::DemoWorkspace& Workspace() {
  static const scn::test::DemoWorkspace workspace;
  return workspace;
}

[[noreturn]] void Fail(const scn::test::JourneyOutcome& outcome, const char* what) {
  std::fprintf(stderr, "key journey fault after %zu keys: %s\n", outcome.keys_used, what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace scn::test;
  const bool navigation_only = size > 0 && data[0] == 0;
  std::vector<scn::KeyCode> keys(data + (navigation_only ? 1 : 0), data + std::min(size, kMaxKeys));
  if (navigation_only)
    for (scn::KeyCode& k : keys) k = kNavigationKeys[k % std::size(kNavigationKeys)].key;
  const JourneyOutcome outcome = RunKeyJourney(Workspace(), keys);
  if (!outcome.fault.empty()) Fail(outcome, outcome.fault.c_str());
  if (navigation_only && outcome.blocks != Workspace().Pristine())
    Fail(outcome, "navigation keys alone changed the scenario");
  return 0;
}
