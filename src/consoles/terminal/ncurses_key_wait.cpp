#define NCURSES_WIDECHAR 1
#include "consoles/terminal/ncurses_key_wait.h"

#include <curses.h>
#include <algorithm>
#include <poll.h>
#include <unistd.h>

#include "consoles/terminal/stop_request.h"
#include "system_features.h"

namespace scn {

namespace {

// Curses may hold keys of its own (the rest of a sequence it could not match): take one if so
// and give it straight back, so that the reader gets it next.
bool CursesHasKey() {
  wint_t input = 0;
  nodelay(stdscr, TRUE);
  const int kind = wget_wch(stdscr, &input);
  nodelay(stdscr, FALSE);
  if (kind == ERR) return false;
  if (kind == KEY_CODE_YES) ungetch(static_cast<int>(input));
  else unget_wch(static_cast<wchar_t>(input));
  return true;
}

#if SCN_HAVE_PPOLL
int PollFor(pollfd* fds, nfds_t count, std::chrono::steady_clock::duration left) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
  const timespec timeout{static_cast<time_t>(seconds.count()),
                         static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
  return ::ppoll(fds, count, &timeout, nullptr);
}
#else
// poll counts in milliseconds: a wait is rounded up, so it never ends before its deadline.
int PollFor(pollfd* fds, nfds_t count, std::chrono::steady_clock::duration left) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return ::poll(fds, count, static_cast<int>(std::min<decltype(ms)>(ms, 1 << 30)));
}
#endif

}  // namespace

void WaitForKeyOrStop() {
  for (;;) {
    stop_request::ThrowIfPending();
    if (CursesHasKey()) return;
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {stop_request::WakeFd(), POLLIN, 0}};
    const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
    if (::poll(fds, count, -1) > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
      stop_request::ThrowIfPending();
      return;  // the reader sees the terminal's failure itself
    }
  }
}

bool WaitForInputUntil(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (stop_request::Pending() != 0 || CursesHasKey()) return true;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return false;
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {stop_request::WakeFd(), POLLIN, 0}};
    const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
    if (PollFor(fds, count, left) > 0 && (fds[0].revents & POLLIN) != 0) return true;
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  }
}

void WaitForStopUntil(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    stop_request::ThrowIfPending();
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return;
    pollfd wake{stop_request::WakeFd(), POLLIN, 0};
    PollFor(&wake, wake.fd >= 0 ? 1 : 0, left);
  }
}

}  // namespace scn
