/*
 * Makes a message box from a notice and its details. The notice selects a row of a fixed table,
 * whose lines go around the details; the error box built from them is returned unchanged, or
 * recoloured when the row is not an error.
 */
#include "consoles/browser/page_notices.h"

#include <string_view>

#include "format/pc_colors.h"
#include "format/text/file_name_text.h"

namespace scn {

namespace {
struct NoticeText {
  PageNotice notice;
  bool is_error;
  std::vector<std::string_view> before;  // lines before the details
  std::vector<std::string_view> after;   // lines after them
};

const NoticeText kNotices[] = {
    {PageNotice::kKeptFromLastVisit, false,
     {"Changes not saved at your last visit were kept in:"},
     {"F8 loads a kept copy; F9 then saves it under its name."}},
    {PageNotice::kWriteBackRefused, true,
     {"The browser did not let the page write the file back:"},
     {"It was saved in the page and offered as a download instead."}},
    {PageNotice::kStorageFailed, true,
     {"The browser's storage took no copy of the changes:"},
     {"Save with F9 to keep them."}},
    {PageNotice::kNothingToDownload, true,
     {"Nothing to download yet: load a scenario with F8", "and save it with F9."},
     {}},
    {PageNotice::kFilesSkipped, true,
     {"These files are too large to open in the page:"},
     {}},
    {PageNotice::kOpenFailed, true,
     {"The folder or files could not be opened:"},
     {}},
    {PageNotice::kCopyNotKept, true,
     {"A copy kept at your last visit could not be restored:"},
     {}},
};

const NoticeText& TextOf(PageNotice notice) {
  for (const NoticeText& t : kNotices)
    if (t.notice == notice) return t;
  // Reached when a notice has no row, as the page's number is cast to the enum unchecked: 9 would
  // show the first row's text. A new notice needs its own row.
  return kNotices[0];
}


}  // namespace

MessageBox PageNoticeBox(PageNotice notice, const std::vector<std::string>& details) {
  const NoticeText& text = TextOf(notice);
  std::vector<std::string> lines(text.before.begin(), text.before.end());
  for (const std::string& detail : details) lines.push_back(FileNameText(detail));
  lines.insert(lines.end(), text.after.begin(), text.after.end());
  MessageBox box = ErrorBox(lines);
  if (text.is_error) return box;
  box.background = kBlue;
  // Each line carries its own background, so changing the box alone would leave the text on the
  // error colour.
  for (MessageBox::Line& line : box.lines) line.background = kBlue;
  box.lines.front() = {box.top, kWhite, kBlue, " KEPT "};
  // Skips the title just replaced and the last line: of 6 lines, 1 to 4 turn yellow.
  for (std::size_t i = 1; i + 1 < box.lines.size(); ++i) box.lines[i].foreground = kYellow;
  return box;
}

}  // namespace scn
