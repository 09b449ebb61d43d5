/*
 * Checks the message boxes made for notices from the page: their heading, their colours and the
 * details put into them. Each test builds a box with PageNoticeBox, and Rows draws it on a fresh
 * screen so that the text can be searched as it would appear.
 */
#include "consoles/browser/page_notices.h"

#include <gtest/gtest.h>

#include "screen/text_screen.h"
#include "support/screen_text.h"

namespace scn {
namespace {

// The screen's rows with the box drawn, one a line.
std::string Rows(const MessageBox& box) {
  TextScreen screen;
  DrawMessageBox(screen, box);
  std::string text;
  for (int row = 1; row <= screen.Rows(); ++row) text += test::RowText(screen, row) + "\n";
  return text;
}

// The two UTF-8 bytes of é must arrive as the single byte 0x82, and the escape byte must stay a
// character in its cell instead of starting a control sequence.
TEST(PageNotices, DetailsFromThePageShowThroughTheFileNameGlyphs) {
  const MessageBox box = PageNoticeBox(PageNotice::kWriteBackRefused, {"Ré\x1b[2J.SCN", "denied"});
  const std::string rows = Rows(box);
  EXPECT_NE(rows.find("R\x82\x1b[2J.SCN"), std::string::npos) << rows;  // é is one cell
  EXPECT_NE(rows.find("denied"), std::string::npos);
  EXPECT_EQ(box.lines.front().text, " ERROR ! ");
  EXPECT_EQ(box.background, 4);
}

TEST(PageNotices, CopiesKeptFromAnEarlierVisitAreNotAnError) {
  const MessageBox box = PageNoticeBox(PageNotice::kKeptFromLastVisit, {"/work/DEMO.SCN.save"});
  EXPECT_EQ(box.lines.front().text, " KEPT ");
  EXPECT_EQ(box.background, 1);
  // Each line has a background of its own besides the box's, so one left at the error colour 4
  // would show as a strip across the box.
  for (const MessageBox::Line& line : box.lines) EXPECT_EQ(line.background, 1) << line.text;
  EXPECT_NE(Rows(box).find("/work/DEMO.SCN.save"), std::string::npos);
  EXPECT_NE(Rows(box).find("F8 loads"), std::string::npos);
}

}  // namespace
}  // namespace scn
