#include "files/signals_held.h"

#include "files/windows/stop_handlers.h"

namespace scn {

std::recursive_mutex& windows::StopHandlersLock() {
  static std::recursive_mutex lock;
  return lock;
}

struct SignalsHeld::Saved {
  std::unique_lock<std::recursive_mutex> held{windows::StopHandlersLock()};
};

SignalsHeld::SignalsHeld() : saved_(std::make_unique<Saved>()) {}
SignalsHeld::~SignalsHeld() = default;

// Windows has no file size limit that ends a program.
struct FileSizeSignalIgnored::Saved {};

FileSizeSignalIgnored::FileSizeSignalIgnored() = default;
FileSizeSignalIgnored::~FileSizeSignalIgnored() = default;

}  // namespace scn
