#include "consoles/terminal/stop_request.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "system_features.h"

namespace scn::stop_request {

namespace {
volatile std::sig_atomic_t g_pending = 0;
int g_wake[2] = {-1, -1};

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGHUP);
  sigaddset(&set, SIGTERM);
  return set;
}
}  // namespace

namespace {

#if SCN_HAVE_PIPE2
int OpenWakePipe(int ends[2]) { return ::pipe2(ends, O_CLOEXEC | O_NONBLOCK); }
#else
// The pipe is made before the editor starts any other program, so flags set after it are in time.
int OpenWakePipe(int ends[2]) {
  if (::pipe(ends) != 0) return -1;
  for (int i = 0; i < 2; ++i) {
    if (::fcntl(ends[i], F_SETFD, FD_CLOEXEC) == 0 && ::fcntl(ends[i], F_SETFL, O_NONBLOCK) == 0) continue;
    ::close(ends[0]);
    ::close(ends[1]);
    return -1;
  }
  return 0;
}
#endif

}  // namespace

void Prepare() {
  if (g_wake[0] < 0 && OpenWakePipe(g_wake) != 0) g_wake[0] = g_wake[1] = -1;
}

void Record(int signal, sigset_t& handler_mask) {
  sigaddset(&handler_mask, SIGHUP);
  sigaddset(&handler_mask, SIGTERM);
  if (g_pending != 0) return;
  g_pending = signal;
  if (g_wake[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_wake[1], &byte, 1);
  }
}

int Pending() { return g_pending; }

int WakeFd() { return g_wake[0]; }

void EndBy(int signal) {
  // Ignoring a signal drops it where it waits; the one to end by then waits alone.
  std::signal(SIGHUP, SIG_IGN);
  std::signal(SIGTERM, SIG_IGN);
  std::signal(signal, SIG_DFL);
  // If HoldFurther has blocked the signal, this only leaves it waiting until the unblocking below;
  // otherwise it ends the program here.
  std::raise(signal);
  const sigset_t set = StopSignals();
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);  // delivered here
  // Reached only if the signal did not end the process; SIGTERM (15) then gives exit status 143.
  std::_Exit(128 + signal);
}

}  // namespace scn::stop_request
