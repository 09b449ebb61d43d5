// Holds the write lock of a file as another writer would, for a minute or until it is ended:
// `hold_lock FILE`. Says "held" on standard output once it has the lock. The end-to-end test of
// F9's wait for a lock drives it.
#include <chrono>
#include <cstdio>
#include <thread>

#include "files/locked_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: hold_lock FILE\n", stderr);
    return 2;
  }
  const scn::LockedOpen open = scn::OpenLocked(argv[1]);
  if (!open.file) {
    std::fputs("hold_lock: the file cannot be opened and locked\n", stderr);
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::minutes(1));
  return 0;
}
