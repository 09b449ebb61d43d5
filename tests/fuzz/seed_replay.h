#pragma once
// The regular test run replays every fuzz target's seeds through the target's own entry point,
// each in a child process: a target reports a fault by aborting, which a child turns into a
// failed test naming the seed instead of ending the whole run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/file_bytes.h"

namespace scn::test {

using FuzzEntry = int (*)(const std::uint8_t*, std::size_t);

// How the child ended: "" when the entry point returned 0.
inline std::string RunInChild(FuzzEntry entry, const Bytes& bytes) {
  const pid_t pid = ::fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) ::_exit(entry(bytes.data(), bytes.size()) == 0 ? 0 : 3);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "";
}

// The seed folder `make fuzz` starts the target from: fuzz/<target>.seeds, else fuzz/corpus.
inline std::filesystem::path SeedFolder(const std::string& target) {
  const std::filesystem::path fuzz = SCNEDIT_SOURCE_DIR "/fuzz";
  const auto own = fuzz / (target + ".seeds");
  return std::filesystem::is_directory(own) ? own : fuzz / "corpus";
}

inline void ReplaySeeds(FuzzEntry entry, const std::filesystem::path& folder) {
  int replayed = 0;
  for (const auto& seed : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(RunInChild(entry, ReadBytes(seed.path().string())), "") << "seed " << seed.path().filename().string();
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << folder.string() << " holds no seed";
}

}  // namespace scn::test
