// Sends SIGHUP and then SIGTERM to one process with nothing between the two calls, as a window
// closed while the system shuts down sends them: `stop_signal_pair PID`. The end-to-end test of
// the second signal drives it.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: stop_signal_pair PID\n", stderr);
    return 2;
  }
  const auto pid = static_cast<pid_t>(std::atol(argv[1]));
  if (::kill(pid, SIGHUP) != 0) {
    std::perror("stop_signal_pair");
    return 1;
  }
  // On a busy machine this process may lose the processor between the two calls for as long as
  // the program takes to keep its copy and end by the first: then there is no one left to send to.
  if (::kill(pid, SIGTERM) != 0 && errno != ESRCH) {
    std::perror("stop_signal_pair");
    return 1;
  }
  return 0;
}
