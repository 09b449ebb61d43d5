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

// The event code the page sends to say a notice is waiting (keys are 0 and up).
inline constexpr int kNoticeEvent = -1;

}  // namespace scn
