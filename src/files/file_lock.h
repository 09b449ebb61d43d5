#pragma once
#include <chrono>
#include <functional>

namespace scn {

// Writers of one file take turns: scntool holds the lock from its read to its write, the
// editor's save for its check and its write. It is fcntl's open-file-description write lock on
// the whole file: it belongs to the open file, not to the process (closing another descriptor
// of the file does not drop it, as it would a classic record lock), and it meets the record
// locks that other programs and network file systems take.
inline constexpr std::chrono::milliseconds kLockPatience{3000};

// Passes the time between two tries at a lock that another holds; empty: the thread sleeps. The
// editor shows what it waits for and ends the wait on a stop signal, by throwing.
using LockWait = std::function<void(std::chrono::milliseconds time)>;

// Takes the lock on the file open as `fd` (for writing), waiting while another holds it, until
// `give_up`; 0 when it is had (or where the file system has no such locks, so that no one can
// hold one), EWOULDBLOCK when another still holds it.
int LockForWriting(int fd, std::chrono::steady_clock::time_point give_up, const LockWait& wait = {});

// How long LockForWriting waits; tests make it shorter.
std::chrono::milliseconds LockPatience();
void SetLockPatience(std::chrono::milliseconds patience);

}  // namespace scn
