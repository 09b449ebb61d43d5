/*
 * Checks the edges, colours and line breaking of an error box straight from the value ErrorBox
 * returns, without drawing it.
 */
#include <gtest/gtest.h>

#include "screen/message_box.h"

namespace scn {
namespace {

std::vector<std::string> Texts(const MessageBox& box) {
  std::vector<std::string> texts;
  for (const auto& line : box.lines) texts.push_back(line.text);
  return texts;
}

TEST(ErrorBox, TakesTheFormOfTheLoadBoxes) {
  const MessageBox box = ErrorBox({"Cannot load the scenario file", "/a/b.scn"});
  EXPECT_EQ(box.left, 20);
  EXPECT_EQ(box.right, 59);
  EXPECT_EQ(box.top, 8);
  EXPECT_EQ(box.bottom, 11);
  EXPECT_EQ(box.foreground, 15);
  EXPECT_EQ(box.background, 4);
  EXPECT_EQ(Texts(box), (std::vector<std::string>{" ERROR ! ", "Cannot load the scenario file",
                                                  "/a/b.scn", " ESC : Continue "}));
  EXPECT_EQ(box.lines[0].foreground, 15);
  EXPECT_EQ(box.lines[1].foreground, 14);
  EXPECT_EQ(box.lines[3].row, 11);
}

TEST(ErrorBox, BreaksLongLinesAndStaysOnTheScreen) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> shown;  // without the title and closing rows
    int left;
  };
  const std::string word(130, 'w');
  // A box reaches two columns beyond its longest row: 52 characters start at 40 - 26 = 14, so left
  // is 12, and 56 start at 12, so left is 10. Breaks fall at a blank where there is one, otherwise
  // after 56 characters. Short texts keep the least width, left 20, and of twenty lines only
  // fourteen stay.
  const Case cases[] = {
      {{"The file is too short: 9000 bytes, a scenario has at least 11350."},
       {"The file is too short: 9000 bytes, a scenario has at", "least 11350."}, 12},
      {{word}, {word.substr(0, 56), word.substr(56, 56), word.substr(112)}, 10},
      {std::vector<std::string>(20, "x"), std::vector<std::string>(14, "x"), 20},
  };
  for (const Case& c : cases) {
    const MessageBox box = ErrorBox(c.lines);
    std::vector<std::string> texts = Texts(box);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end() - 1), c.shown);
    EXPECT_EQ(box.left, c.left);
    EXPECT_EQ(box.right, 79 - c.left);
    EXPECT_LE(box.bottom + 1, 25) << "the box and its shadow fit on 25 rows";
    for (const auto& line : box.lines) {
      // Rows are taken as centred on column 40: 56 characters cover columns 12 to 67, inside the
      // edges 10 and 69.
      const int start = 40 - static_cast<int>(line.text.size()) / 2;
      EXPECT_GT(start, box.left);
      EXPECT_LT(start + static_cast<int>(line.text.size()) - 1, box.right);
    }
  }
}

}  // namespace
}  // namespace scn
