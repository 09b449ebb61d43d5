/*
 * Takes a file's write lock by trying again every 10 ms until it is had or the deadline passes.
 * The stored patience plays no part in the loop, which goes by give_up alone.
 */
#include "files/file_lock.h"

#include <cerrno>
#include <thread>

namespace scn {

namespace {

std::chrono::milliseconds g_patience = kLockPatience;
constexpr std::chrono::milliseconds kRetryEvery{10};

}  // namespace

int LockForWriting(const FileHandle& file, std::chrono::steady_clock::time_point give_up, const LockWait& wait) {
  for (;;) {
    const int e = TryLock(file);
    if (e == 0) return 0;
    if (e != EWOULDBLOCK) return 0;  // no locks on this file system: nothing to wait for
    // Checked after the try, so a deadline already past still gets one try.
    if (std::chrono::steady_clock::now() >= give_up) return EWOULDBLOCK;
    if (wait) wait(kRetryEvery);
    else std::this_thread::sleep_for(kRetryEvery);
  }
}

std::chrono::milliseconds LockPatience() { return g_patience; }

void SetLockPatience(std::chrono::milliseconds patience) { g_patience = patience; }

}  // namespace scn
