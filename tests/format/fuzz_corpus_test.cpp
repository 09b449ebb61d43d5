// The regular test run replays the load fuzzer's corpus through the fuzzer's own entry point,
// so a crash or a broken check found once stays found.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../fuzz/scenario_load_fuzz.cpp"
#include "support/file_bytes.h"

namespace scn {
namespace {

TEST(ScenarioLoadFuzzCorpus, EveryFileLoadsOrIsRefusedWithoutHarm) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SCNEDIT_SOURCE_DIR "/fuzz/corpus")) {
    SCOPED_TRACE(entry.path().filename().string());
    const test::Bytes bytes = test::ReadBytes(entry.path().string());
    EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "the corpus is missing";
}

}  // namespace
}  // namespace scn
