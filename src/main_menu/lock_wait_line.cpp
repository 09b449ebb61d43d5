/*
 * Makes the pause function that a save calls while the work file is locked, and puts up the
 * waiting message when the first pause comes.
 */
#include "main_menu/lock_wait_line.h"

#include <string>

#include "format/text/file_name_text.h"
#include "screen/text_fit.h"

namespace scn {

namespace {

constexpr int kForeground = 14, kBackground = 4;  // as the form messages
constexpr std::string_view kWaiting = "Waiting for another program to let go of ";
constexpr std::string_view kEllipsis = " ...";
constexpr std::size_t kMargin = 2;  // a blank on either side

std::string WaitingText(const std::string& path) {
  // With 80 columns this leaves 80 - 2 - 41 - 4 = 33 for the name.
  const std::size_t room = TextScreen::kColumns - kMargin - kWaiting.size() - kEllipsis.size();
  return std::string(kWaiting) + FitKeepingEnd(FileNameText(path), room) + std::string(kEllipsis);
}

}  // namespace

LockWait LockWaitLine::Wait() {
  // The function captures this, so it must not outlive the LockWaitLine; a save that never pauses
  // shows no message.
  return [this](std::chrono::milliseconds time) {
    if (!line_) line_.emplace(app_, kForeground, kBackground, WaitingText(app_.doc.FileName()));
    app_.Wait(time);
  };
}

}  // namespace scn
