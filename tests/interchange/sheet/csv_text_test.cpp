/*
 * Checks CSV text in both directions and the naming of columns. Well-formed and malformed texts go
 * through the reader, whose records and error lines are compared with tables; a line of awkward
 * cells is written, compared byte for byte and read back to the same cells.
 */
#include "interchange/sheet/csv_text.h"

#include <gtest/gtest.h>

namespace scn::csv {

// GoogleTest looks this up in the namespace of Record, so it has to stay outside the unnamed
// namespace below for failures to print readable cells.
void PrintTo(const Record& r, std::ostream* os) {
  *os << "line " << r.line << ":";
  for (const auto& c : r.cells) *os << " [" << c << "]";
}

namespace {

struct ReadCase {
  const char* what;
  std::string_view text;
  std::vector<Record> records;
};

const ReadCase kReadCases[] = {
    {"CRLF", "a,b\r\n1,2\r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
    {"LF and no line end at the close", "a,b\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
    {"a byte order mark", "\xEF\xBB\xBF" "a\r\n", {{1, {"a"}}}},
    {"quoted comma, quote and blanks", "\"x,y\",\"say \"\"hi\"\"\",\" pad \"\r\n", {{1, {"x,y", "say \"hi\"", " pad "}}}},
    {"a line end inside quotes", "\"two\r\nlines\",b\r\nnext\r\n", {{1, {"two\r\nlines", "b"}}, {3, {"next"}}}},
    {"a quoted first cell over lines", "a\n\"1\n2\n3\",x\nz\n", {{1, {"a"}}, {2, {"1\n2\n3", "x"}}, {5, {"z"}}}},
    {"empty cells", ",,\r\n", {{1, {"", "", ""}}}},
    {"blank lines are skipped", "a\r\n\r\n\r\nb\r\n", {{1, {"a"}}, {4, {"b"}}}},
};

TEST(CsvTextTest, ReadsWhatSpreadsheetsAndScriptsWrite) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.what);
    const Table t = Read(c.text);
    EXPECT_EQ(t.error, "");
    EXPECT_EQ(t.records, c.records);
  }
}

TEST(CsvTextTest, MalformedQuotingIsAnErrorOnItsLine) {
  struct Case {
    std::string_view text;
    std::size_t line;
  } const cases[] = {{"a\r\nb\"c\",d\r\n", 2}, {"a\r\n\"x\"y\r\n", 2}, {"a\r\nb\r\n\"open,\r\nmore\r\n", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const Table t = Read(c.text);
    EXPECT_NE(t.error, "");
    EXPECT_EQ(t.error_line, c.line);
  }
}

TEST(CsvTextTest, WritesRfc4180QuotingOnlyWhereNeededAndReadsItBack) {
  const std::vector<std::string> cells{"plain", "12", "", "a,b", "say \"hi\"", "two\r\nlines", " lead", "trail "};
  const std::string line = Line(cells);
  EXPECT_EQ(line, "plain,12,,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\" lead\",\"trail \"\r\n");
  const Table t = Read(line);
  ASSERT_EQ(t.records.size(), 1u);
  EXPECT_EQ(t.records[0].cells, cells);
}

TEST(CsvTextTest, ColumnLettersAsSpreadsheetsShowThem) {
  // Columns count from 0. One letter covers 26 columns and two cover 26 * 26 = 676, so 702 is the
  // first with three.
  const std::pair<std::size_t, const char*> cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {702, "AAA"}};
  for (const auto& [column, letters] : cases) EXPECT_EQ(ColumnLetters(column), letters);
}

}  // namespace
}  // namespace scn::csv
