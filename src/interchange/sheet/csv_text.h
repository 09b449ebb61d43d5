#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scn::csv {

// The CSV of RFC 4180: cells separated by commas, records ended by CRLF, a cell quoted with
// double quotes (a quote inside doubled) when it holds a comma, a quote, a line end or blanks
// at either end. Reading also takes LF line ends, a UTF-8 byte order mark and blank lines, as
// spreadsheets and scripts write them.

struct Record {
  std::size_t line;  // the line the record starts on, counted from 1
  std::vector<std::string> cells;
  friend bool operator==(const Record&, const Record&) = default;
};

struct Table {
  std::vector<Record> records;
  std::string error;  // empty when the whole text was read
  std::size_t error_line = 0;
};

// Each record handed to `take` as soon as it is read, so that a long text is never held as
// cells all at once; the table's records stay empty. The reading stops at the first fault.
using RecordTaker = std::function<void(Record&& record)>;
Table ReadEach(std::string_view text, const RecordTaker& take);
// Every record kept.
Table Read(std::string_view text);

// One record as written: its cells, then CRLF.
std::string Line(const std::vector<std::string>& cells);

// The spreadsheet's name of a column counted from 0: A, B, ... Z, AA, AB, ...
std::string ColumnLetters(std::size_t column);

}  // namespace scn::csv
