/*
 * Turns CSV text into records and cells back into CSV lines, with libcsv doing the parsing and the
 * quoting. ReadEach feeds the parser a line at a time; its callbacks gather cells in a Reading and
 * hand each finished record to the taker. Read is ReadEach with a taker that keeps the records.
 * The writing functions share no state with the reading.
 */
#include "interchange/sheet/csv_text.h"

#include <csv.h>

#include <algorithm>
#include <memory>

namespace scn::csv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What the parser's callbacks build up, with the line of the chunk being fed.
struct Reading {
  const RecordTaker& take;
  Table table;
  std::vector<std::string> cells;
  std::size_t record_line = 0;
  std::size_t line = 1;
  std::size_t last_end_line = 0;  // where the last whole record ended
};

void OnCell(void* data, std::size_t length, void* closure) {
  auto& r = *static_cast<Reading*>(closure);
  const std::string cell(static_cast<const char*>(data), length);
  // A cell ends on the line being fed; a quoted one may have begun lines before.
  if (r.cells.empty()) r.record_line = r.line - static_cast<std::size_t>(std::count(cell.begin(), cell.end(), '\n'));
  r.cells.push_back(cell);
}

void OnRecordEnd(int, void* closure) {
  auto& r = *static_cast<Reading*>(closure);
  if (r.cells.empty()) return;
  r.take({r.record_line, std::move(r.cells)});
  // A moved-from vector has no promised content, and OnCell takes an empty one as the start of a
  // record.
  r.cells.clear();
  r.last_end_line = r.line;
}

struct ParserDeleter {
  // csv_free releases only the buffer inside the parser, so the struct needs its own delete.
  void operator()(csv_parser* p) const {
    csv_free(p);
    delete p;
  }
};

// libcsv trims blanks around an unquoted cell, so a cell with one at either end reads back
// unchanged only when quoted.
bool NeedsQuotes(std::string_view cell) {
  if (cell.empty()) return false;
  return cell.find_first_of(",\"\r\n") != std::string_view::npos || cell.front() == ' ' ||
         cell.back() == ' ' || cell.front() == '\t' || cell.back() == '\t';
}

std::string Quoted(std::string_view cell) {
  // Room for the worst case, each character a doubled quote plus the outer pair: a"b has 3
  // characters, gets 8 and uses 6.
  std::string out(cell.size() * 2 + 2, '\0');
  out.resize(csv_write(out.data(), out.size(), cell.data(), cell.size()));
  return out;
}

}  // namespace

Table ReadEach(std::string_view text, const RecordTaker& take) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::unique_ptr<csv_parser, ParserDeleter> parser(new csv_parser);
  Reading r{take, {}, {}};
  if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) {
    r.table.error = "out of memory";
    return std::move(r.table);
  }
  // Fed a line at a time, so every record knows its line.
  while (!text.empty()) {
    // When no line end is left, npos is cut to the last index: 5 remaining characters give 4 + 1 =
    // 5, so the last line is fed whole.
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    if (csv_parse(parser.get(), text.data(), end, OnCell, OnRecordEnd, &r) != end) {
      r.table.error = csv_strerror(csv_error(parser.get()));
      r.table.error_line = r.line;
      return std::move(r.table);
    }
    text.remove_prefix(end);
    ++r.line;
  }
  if (csv_fini(parser.get(), OnCell, OnRecordEnd, &r) != 0) {
    r.table.error = "a quoted cell has no closing quote";
    r.table.error_line = r.cells.empty() ? r.last_end_line + 1 : r.record_line;
  }
  return std::move(r.table);
}

Table Read(std::string_view text) {
  std::vector<Record> records;
  Table table = ReadEach(text, [&](Record&& record) { records.push_back(std::move(record)); });
  table.records = std::move(records);
  return table;
}

std::string Line(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) out += ',';
    out += NeedsQuotes(cells[i]) ? Quoted(cells[i]) : cells[i];
  }
  return out + "\r\n";
}

std::string ColumnLetters(std::size_t column) {
  std::string letters;
  // No letter stands for zero, hence n - 1: column 27 starts with n = 28, which gives B, then n =
  // 1 gives A, so AB.
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

}  // namespace scn::csv
