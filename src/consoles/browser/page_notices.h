#pragma once
#include <string>
#include <vector>

#include "screen/message_box.h"

namespace scn {

// What the page around the editor has to tell the user, shown in the editor's own boxes.
enum class PageNotice : int {
  kKeptFromLastVisit = 0,  // details: the files the changes were kept in
  kWriteBackRefused = 1,   // details: the file, then the browser's reason
  kStorageFailed = 2,      // details: the browser's reason
  kNothingToDownload = 3,
  kFilesSkipped = 4,       // details: the files too large to open
  kOpenFailed = 5,         // details: the browser's reason
  kCopyNotKept = 6,        // details: the file, then the reason
};

// The box of a notice. Its details are UTF-8 text from the page (file names, the browser's
// reasons); each is shown through the file name glyphs, so no byte of it reaches the screen raw.
MessageBox PageNoticeBox(PageNotice notice, const std::vector<std::string>& details);

}  // namespace scn
