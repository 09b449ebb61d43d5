#include "consoles/terminal/stop_request.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace scn::stop_request {

namespace {
volatile std::sig_atomic_t g_pending = 0;
int g_wake[2] = {-1, -1};
}  // namespace

void Prepare() {
  if (g_wake[0] < 0 && ::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
}

bool Record(int signal) {
  if (g_pending != 0) return false;
  g_pending = signal;
  if (g_wake[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_wake[1], &byte, 1);
  }
  return true;
}

int Pending() { return g_pending; }

int WakeFd() { return g_wake[0]; }

void ThrowIfPending() {
  if (const int signal = g_pending) throw StopRequested{signal};
}

}  // namespace scn::stop_request
