/*
 * Blocks a thread's signals, or ignores SIGXFSZ for the whole process, while an object lives. Each
 * destructor puts back what its constructor saved, so nested guards must end in reverse order, and
 * SignalsHeld on the thread that made it.
 */
#include "files/signals_held.h"

#include <pthread.h>
#include <csignal>

namespace scn {

struct SignalsHeld::Saved {
  sigset_t mask{};
};

SignalsHeld::SignalsHeld() : saved_(std::make_unique<Saved>()) {
  sigset_t all;
  sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, &saved_->mask);
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &saved_->mask, nullptr); }

struct FileSizeSignalIgnored::Saved {
  struct sigaction action {};
};

FileSizeSignalIgnored::FileSizeSignalIgnored() : saved_(std::make_unique<Saved>()) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, &saved_->action);
}

FileSizeSignalIgnored::~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &saved_->action, nullptr); }

}  // namespace scn
