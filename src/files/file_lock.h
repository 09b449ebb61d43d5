#pragma once
// The platform gives: TryLock and LockKind; the wait for the lock is LockForWriting's, once.
#include <chrono>
#include <functional>
#include <string_view>

#include "files/file_handle.h"

namespace scn {

// Writers of one file take turns: scntool holds the lock from its read to its write, the
// editor's save for its check and its write. It is a write lock on the whole file that belongs
// to the open file, not to the process: closing another handle of the file does not drop it, and
// two handles of one process exclude each other as two programs do.
inline constexpr std::chrono::milliseconds kLockPatience{3000};

// Passes the time between two tries at a lock that another holds; empty: the thread sleeps. The
// editor shows what it waits for and ends the wait on a stop signal, by throwing.
using LockWait = std::function<void(std::chrono::milliseconds time)>;

// One try at the lock on a file open for writing: 0 when it is had, EWOULDBLOCK while another
// holds it, or the errno of a file system that has no such locks.
int TryLock(const FileHandle& file);

// Which kind of lock TryLock takes, in a few words for --version ("fcntl open-file lock").
std::string_view LockKind();

// Takes the lock, waiting while another holds it, until `give_up`; 0 when it is had (or where
// the file system has no such locks, so that no one can hold one), EWOULDBLOCK when another
// still holds it.
int LockForWriting(const FileHandle& file, std::chrono::steady_clock::time_point give_up,
                   const LockWait& wait = {});

// How long LockForWriting waits; tests make it shorter.
std::chrono::milliseconds LockPatience();
void SetLockPatience(std::chrono::milliseconds patience);

}  // namespace scn
