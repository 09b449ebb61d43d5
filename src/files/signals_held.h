#pragma once
// The platform gives both classes: holding back the stop handlers (signals on POSIX; the console's
// control handler on Windows) and a file size limit made a failing write.
#include <memory>

namespace scn {

// While it lives, no stop handler of this program runs: for the few steps that must not be cut
// apart by one (a temporary's name made and registered for removal).
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// While it lives, a file size limit makes a write fail instead of ending the program.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored();
  ~FileSizeSignalIgnored();
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace scn
