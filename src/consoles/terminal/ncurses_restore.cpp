#include "consoles/terminal/ncurses_restore.h"

#include <termios.h>
#include <ucontext.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "files/safe_write.h"
#include "consoles/terminal/stop_request.h"

namespace scn {

namespace {

constexpr int kSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

constexpr std::size_t kMaxSequence = 512;
char g_sequence[kMaxSequence];
std::size_t g_sequence_length = 0;
termios g_modes{};
bool g_have_modes = false;
volatile std::sig_atomic_t g_armed = 0;
std::terminate_handler g_previous_terminate = nullptr;
alignas(16) char g_signal_stack[64 * 1024];

void WriteAll(const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, length);
    if (n <= 0) return;
    data += n;
    length -= static_cast<std::size_t>(n);
  }
}

// Safe in a signal handler: write() and tcsetattr() only, and only once.
void GiveTerminalBack() {
  if (!g_armed) return;
  g_armed = 0;
  WriteAll(g_sequence, g_sequence_length);
  if (g_have_modes) ::tcsetattr(STDOUT_FILENO, TCSADRAIN, &g_modes);
}

void OnSignal(int signal_number, siginfo_t*, void* context) {
  // A hang-up or termination is only recorded: the program keeps a copy of the unsaved changes
  // and then ends by it. Any other signal ends the program here.
  const bool asks_to_stop = signal_number == SIGHUP || signal_number == SIGTERM;
  if (asks_to_stop && g_armed) {
    stop_request::Record(signal_number, static_cast<ucontext_t*>(context)->uc_sigmask);
    return;
  }
  RemovePendingTemporary();
  GiveTerminalBack();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);  // delivered with the default action once the handler returns
}

[[noreturn]] void OnTerminate() {
  RemovePendingTemporary();
  GiveTerminalBack();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace

void TerminalGuard::SaveModes() {
  g_have_modes = ::tcgetattr(STDOUT_FILENO, &g_modes) == 0;
}

void TerminalGuard::Arm(const std::string& restore_sequence) {
  stop_request::Prepare();
  g_sequence_length = std::min(restore_sequence.size(), kMaxSequence);
  std::memcpy(g_sequence, restore_sequence.data(), g_sequence_length);

  stack_t stack{};
  stack.ss_sp = g_signal_stack;
  stack.ss_size = sizeof g_signal_stack;
  ::sigaltstack(&stack, nullptr);  // so a stack overflow can still be handled

  struct sigaction action {};
  action.sa_sigaction = OnSignal;
  action.sa_flags = SA_ONSTACK | SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  // A hang-up and a termination sent together: the second waits while the handler of the first
  // runs, and from its return on (stop_request::Record).
  sigaddset(&action.sa_mask, SIGHUP);
  sigaddset(&action.sa_mask, SIGTERM);
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
  g_previous_terminate = std::set_terminate(OnTerminate);
  g_armed = 1;
}

void TerminalGuard::Disarm() {
  g_armed = 0;
  for (int s : kSignals) std::signal(s, SIG_DFL);
  std::set_terminate(g_previous_terminate);
}

}  // namespace scn
