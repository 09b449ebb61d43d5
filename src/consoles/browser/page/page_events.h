#pragma once
#include <string>
#include <vector>

#include "consoles/browser/page_notices.h"

namespace scn {

// What the page posts besides keys: notices waiting to be shown, taken in order.
struct PostedNotice {
  PageNotice notice;
  std::vector<std::string> details;
};

void PostNotice(PageNotice notice, std::vector<std::string> details);
bool TakeNotice(PostedNotice& out);

// The text the page last wrote into the program's buffer (scn_page_buffer).
std::string PageBufferText();

// The event code the page sends to say a notice is waiting (keys are 0 and up).
inline constexpr int kNoticeEvent = -1;
// The event code the page sends to say a file waits to be opened (a launch of the page on a file).
inline constexpr int kFileRequestEvent = -2;

}  // namespace scn
