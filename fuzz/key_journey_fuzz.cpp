// Any key script through the whole main menu over the demo scenario, then Esc until the program
// ends: it must never crash, hang, throw, trap the user, leave the screen or its cursor off the
// 80 x 25 / 80 x 50 grid, change the unit count or a byte no editor shows, or leave a file behind.
// Each byte is the key of that code; a byte 0 (no key the reader ever gives) and the byte after
// it are one typed character, the code page 437 character of that byte (0 0: one the code page
// lacks). An input whose first byte is 0 is read as navigation keys only, one per byte, and must
// leave every byte of the scenario as it was.
// The scratch workspace is made once; each run reloads the scenario from its first bytes and
// stands in the workspace, where the load picker starts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "support/key_journey.h"

namespace {

// Longer scripts only repeat what shorter ones reach, more slowly.
constexpr std::size_t kMaxKeys = 4000;

const scn::test::DemoWorkspace& Workspace() {
  static const scn::test::DemoWorkspace workspace;
  return workspace;
}

// The key of the byte at `i`; a 0 and the byte after it are one typed character.
scn::KeyCode KeyOfByte(const std::uint8_t* data, std::size_t end, std::size_t& i) {
  if (data[i] != 0 || i + 1 >= end) return data[i];
  const std::uint8_t byte = data[++i];
  return byte == 0 ? scn::key::Untypable : scn::TypedChar(byte);
}

[[noreturn]] void Fail(const scn::test::JourneyOutcome& outcome, const char* what) {
  std::fprintf(stderr, "key journey fault after %zu keys: %s\n", outcome.keys_used, what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace scn::test;
  const bool navigation_only = size > 0 && data[0] == 0;
  const std::size_t end = std::min(size, kMaxKeys);
  std::vector<scn::KeyCode> keys;
  keys.reserve(end);
  if (navigation_only) {
    for (std::size_t i = 1; i < end; ++i)
      keys.push_back(kNavigationKeys[data[i] % std::size(kNavigationKeys)].key);
  } else {
    for (std::size_t i = 0; i < end; ++i) keys.push_back(KeyOfByte(data, end, i));
  }
  const JourneyOutcome outcome = RunKeyJourney(Workspace(), keys);
  if (!outcome.fault.empty()) Fail(outcome, outcome.fault.c_str());
  if (navigation_only && outcome.blocks != Workspace().Pristine())
    Fail(outcome, "navigation keys alone changed the scenario");
  return 0;
}
