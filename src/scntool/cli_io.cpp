/*
 * Reads the commands' inputs and writes their outputs, and turns each failure into a line on
 * standard error plus an empty, null or false result. Callers therefore only test the result and
 * need no message of their own. A change in place goes through ReadFileToChange and WriteChanged,
 * with the lock carried between them in FileToChange. Text made in pieces takes the same two ways
 * out as finished bytes: standard output or the safe writer.
 */
#include "scntool/cli_io.h"

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "files/file_input.h"
#include "files/file_overwrite.h"
#include "files/file_presence.h"
#include "files/safe_write.h"
#include "files/standard_streams.h"
#include "format/text/printable_text.h"
#include "files/plain_reason.h"

namespace scn::cli {

std::string ReportLine(std::string_view file, std::string_view severity, std::string_view text) {
  std::string line = PrintableText(file);
  line.append(": ").append(severity).append(": ").append(text) += '\n';
  return line;
}

void WriteReports(std::string_view lines) {
  // These lines do not go through std::cerr, so what is still buffered there is sent first to keep
  // the order.
  std::cerr.flush();
  // A failure here has nowhere left to be told.
  (void)WriteStandardError(lines);
}

void Report(std::string_view file, std::string_view severity, std::string_view text) {
  WriteReports(ReportLine(file, severity, text));
}

namespace {
constexpr std::size_t kMostReported = 20;
}  // namespace

std::string CappedReports(const std::vector<std::string>& texts, std::string_view file, std::string_view severity) {
  std::string lines;
  // With 25 texts this makes 20 lines, and the line below says "5 more". Exactly 20 texts get no
  // such line.
  for (std::size_t i = 0; i < texts.size() && i < kMostReported; ++i) lines += ReportLine(file, severity, texts[i]);
  if (texts.size() > kMostReported)
    lines += ReportLine(file, severity, std::to_string(texts.size() - kMostReported) + " more");
  return lines;
}

std::string CappedReportLines(const std::vector<std::string>& lines, std::string_view file, std::string_view severity,
                              std::size_t total) {
  // A total left at 0, or smaller than the list, is raised to the list's size. A caller that kept
  // 20 lines out of 57 passes 57 and gets "37 more"; it must have kept at least the first 20, as
  // the count starts after those.
  total = std::max(total, lines.size());
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kMostReported; ++i) text += lines[i];
  if (total > kMostReported)
    text += ReportLine(file, severity, std::to_string(total - kMostReported) + " more");
  return text;
}

std::optional<std::vector<std::uint8_t>> ReadInput(const std::string& path) {
  std::string why;
  auto bytes = ReadWholeFile(path, why);
  if (!bytes) Report(path, "error", "cannot be read: " + why);
  return bytes;
}

std::optional<LargeBuffer> ReadLargeInput(const std::string& path) {
  std::string why;
  auto bytes = ReadLargeFile(path, why);
  if (!bytes) Report(path, "error", "cannot be read: " + why);
  return bytes;
}

void ReportNoScenario(const std::string& path, const std::string& why) {
  Report(path, "error", "is no scenario: " + why);
}

std::optional<ParsedScenario> ParseOrReport(std::span<const std::uint8_t> bytes, const std::string& shown) {
  ParseResult parsed = ParseScenario(bytes);
  if (!parsed.scenario) ReportNoScenario(shown, parsed.error);
  // A member is not moved on return by itself; without std::move the parsed scenario would be
  // copied. After a failed parse this is the empty optional.
  return std::move(parsed.scenario);
}

std::optional<ReadScenario> ReadScenarioInput(const std::string& path) {
  auto bytes = ReadInput(path);
  if (!bytes) return std::nullopt;
  auto parsed = ParseOrReport(*bytes, path);
  if (!parsed) return std::nullopt;
  // Moving a vector keeps its buffer in place, so whatever in the parsed scenario points into the
  // bytes stays valid.
  return ReadScenario{std::move(*bytes), std::move(*parsed)};
}

std::optional<LoadedScenario> LoadParts(const std::string& path) {
  auto read = ReadScenarioInput(path);
  if (!read) return std::nullopt;
  // The parts point into the file's bytes, which the move hands over where they lie.
  std::optional<LoadedScenario> loaded(LoadedScenario{std::move(read->file), {}});
  // The parts are cut from loaded->file, because read->file has already given its bytes away. Only
  // the file was moved out, so read->parsed is still whole.
  loaded->parts = PartsOf(read->parsed, loaded->file);
  return loaded;
}

bool IsTheInput(const std::string& output, const std::string& input) {
  if (!NameOneFile(output, input)) return false;
  Report(output, "error", "is the input file; name another file to write");
  return true;
}

namespace {

// A failed write, what the file now holds first: "not written" (as it was), "damaged" (written
// in part), or for a device or pipe, what any failed output is told.
std::string FailureReport(const WriteFailure& failure) {
  // A stream has no earlier content to be kept or damaged, so only the reason is told.
  if (failure.step == WriteStep::kWriteStream) return "cannot be written: " + PlainReason(failure.error);
  std::string text = (failure.FileTouched() ? "damaged: " : "not written: ") + WriteFailureText(failure);
  // What is left of the file is added only when there is something to say about it.
  if (const std::string left = FileLeftText(failure); !left.empty()) text += "; " + left;
  return text;
}

}  // namespace

std::unique_ptr<LockedFile> OpenForChange(const std::string& path) {
  LockedOpen open = OpenLocked(path);
  if (!open.file) Report(path, "error", FailureReport(open.failure));
  // Null when the open failed, and by then the reason has been reported.
  return std::move(open.file);
}

std::optional<std::vector<std::uint8_t>> ReadLocked(const LockedFile& file, const std::string& path) {
  std::string why;
  auto bytes = ReadOpenFile(file.File(), static_cast<std::size_t>(file.Status().size), why);
  if (!bytes) Report(path, "error", "cannot be read: " + why);
  return bytes;
}

bool WriteBack(const LockedFile& file, const std::string& path, std::span<const std::uint8_t> bytes) {
  const WriteFailure failure = WriteOver(file, NewContent(bytes));
  if (failure.Failed()) Report(path, "error", FailureReport(failure));
  return !failure.Failed();
}

FileToChange ReadFileToChange(const std::string& path, bool in_place) {
  FileToChange file;
  if (!in_place) {
    // The lock stays null here, and that is how WriteChanged later knows to write to its target
    // instead.
    file.bytes = ReadInput(path);
  } else if ((file.locked = OpenForChange(path))) {
    file.bytes = ReadLocked(*file.locked, path);
  }
  // When the lock could not be had, both members are empty. The caller must test bytes before it
  // goes on: WriteChanged would take the null lock for a change that is not in place.
  return file;
}

bool WriteChanged(const FileToChange& file, const std::string& target, std::span<const std::uint8_t> bytes) {
  // With a lock the bytes go into the locked file itself, and target only names it in a report.
  return file.locked ? WriteBack(*file.locked, target, bytes) : WriteOutput(target, bytes);
}

void ReportStandardOutputFailure(int error) {
  Report("(standard output)", "error", "cannot be written: " + PlainReason(error));
}

bool WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (path.empty() || path == "-") {
    // The result is an errno, 0 for success, so the condition holds only on failure.
    if (const int e = WriteStandardOutput(bytes)) {
      ReportStandardOutputFailure(e);
      return false;
    }
    return true;
  }
  const WriteFailure failure = WriteWhole(path, bytes, WriteMode::kCreateOrReplace);
  if (failure.Failed()) Report(path, "error", FailureReport(failure));
  return !failure.Failed();
}

bool WriteOutput(const std::string& path, std::string_view text) {
  return WriteOutput(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

namespace {

// The text `make` makes, each piece handed to `write`; the first failure, after which the rest
// is not written.
int MakeText(const TextMaker& make, const PieceWriter& write) {
  // Set by the lambda through a reference while make runs. Returning false on an error is what
  // tells the pieces to stop, so the first error is the one kept.
  int error = 0;
  TextPieces pieces([&](std::string_view piece) {
    error = write(std::span(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()));
    return error == 0;
  });
  make(pieces);
  // Hands on the text still gathered when make returns; without it the end of the output would be
  // missing. It can fail as well, so error is read only after it.
  pieces.HandOn();
  return error;
}

}  // namespace

bool WriteOutputAsMade(const std::string& path, const TextMaker& make) {
  if (path.empty() || path == "-") {
    // Pieces already sent to standard output cannot be taken back, so a failure here may follow
    // partial output.
    const int e = MakeText(make, WriteStandardOutput);
    if (e != 0) ReportStandardOutputFailure(e);
    return e == 0;
  }
  // MakeText's error is the callback's result, which is how WriteWhole learns that the text did
  // not come out whole.
  const WriteFailure failure = WriteWhole(
      path, [&](const PieceWriter& write) { return MakeText(make, write); }, WriteMode::kCreateOrReplace);
  if (failure.Failed()) Report(path, "error", FailureReport(failure));
  return !failure.Failed();
}

}  // namespace scn::cli
