#pragma once
#include <optional>

#include "editors/app.h"
#include "files/file_lock.h"
#include "screen/forms/form_message_line.h"

namespace scn {

// While F9 waits for another program to let go of the work file's lock: row 24 says so from the
// first pause on, the console passes the time (a stop signal ends the wait at once), and the row
// comes back when this goes.
class LockWaitLine {
 public:
  explicit LockWaitLine(App& app) : app_(app) {}
  LockWait Wait();

 private:
  App& app_;
  std::optional<form::MessageLineText> line_;
};

}  // namespace scn
