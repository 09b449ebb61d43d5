#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/scenario_parts.h"
#include "interchange/text_pieces.h"
#include "files/large_buffer.h"
#include "files/locked_file.h"

namespace scn::cli {

// A diagnostic in the form compilers use: "FILE: error: text" on standard error; the file name
// shown safely, whatever bytes it holds.
void Report(std::string_view file, std::string_view severity, std::string_view text);
// The same line, for a caller that writes many at once with WriteReports.
std::string ReportLine(std::string_view file, std::string_view severity, std::string_view text);
// Lines of ReportLine to standard error in one write.
void WriteReports(std::string_view lines);

// The whole file in `path` ("-": standard input), or nothing after a report of why not.
std::optional<std::vector<std::uint8_t>> ReadInput(const std::string& path);
// The same for an input that may well be megabytes (files/large_buffer.h).
std::optional<LargeBuffer> ReadLargeInput(const std::string& path);
// The file's bytes as text.
inline std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The first 20 of `lines` (made by ReportLine), then a line of `file` that counts the rest, of
// `total` in all where only the first were kept.
std::string CappedReportLines(const std::vector<std::string>& lines, std::string_view file, std::string_view severity,
                              std::size_t total = 0);
// The same for texts that are not lines yet: only those told are made lines.
std::string CappedReports(const std::vector<std::string>& texts, std::string_view file, std::string_view severity);

// The report of a file that is no scenario, `why` as the load says it.
void ReportNoScenario(const std::string& path, const std::string& why);
// `bytes` parsed as the editor's load parses them, or nothing after the report that `shown` is
// no scenario.
std::optional<ParsedScenario> ParseOrReport(std::span<const std::uint8_t> bytes, const std::string& shown);
// A scenario file read whole and parsed.
struct ReadScenario {
  std::vector<std::uint8_t> file;
  ParsedScenario parsed;
};
// The scenario in `path` ("-": standard input), or nothing after a report of why it cannot be
// read or is no scenario.
std::optional<ReadScenario> ReadScenarioInput(const std::string& path);
// A scenario file read whole and cut into its parts, which point into its bytes.
struct LoadedScenario {
  std::vector<std::uint8_t> file;
  ScenarioParts parts;
};
// The scenario in `path` cut into its parts, or nothing after a report of why not.
std::optional<LoadedScenario> LoadParts(const std::string& path);

// True after a report when `output` names the file `input` names (the same file by any path):
// writing it would lose the input.
bool IsTheInput(const std::string& output, const std::string& input);

// A read-modify-write of the file `path`: opened and locked from before its read until it is
// written back (or dropped), so that another writer waits its turn; nothing after a report.
std::unique_ptr<LockedFile> OpenForChange(const std::string& path);
// The whole content of the locked file, or nothing after a report.
std::optional<std::vector<std::uint8_t>> ReadLocked(const LockedFile& file, const std::string& path);
// `bytes` as the whole new content of the locked file, written as every output is; false after
// a report.
bool WriteBack(const LockedFile& file, const std::string& path, std::span<const std::uint8_t> bytes);

// A file read to be changed and, when the change goes back into the file itself (`in_place`),
// its lock, held from the read until the write so that another writer takes its turn after this
// one instead of undoing it. No bytes after a report.
struct FileToChange {
  std::unique_ptr<LockedFile> locked;
  std::optional<std::vector<std::uint8_t>> bytes;
};
FileToChange ReadFileToChange(const std::string& path, bool in_place);
// `bytes` back into the locked file, or else to `target` as WriteOutput writes; false after a
// report.
bool WriteChanged(const FileToChange& file, const std::string& target, std::span<const std::uint8_t> bytes);

// `bytes` to standard output when `path` is empty or "-", else into `path` through the safe
// writer; false after a report when it failed.
bool WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes);
bool WriteOutput(const std::string& path, std::string_view text);
// Text made a piece at a time, written where WriteOutput writes as it is made: to standard output
// straight, or into the new file that takes `path`'s name once whole; false after a report.
using TextMaker = std::function<void(TextPieces& out)>;
bool WriteOutputAsMade(const std::string& path, const TextMaker& make);
// The report of a failed write of standard output, `error` an errno.
void ReportStandardOutputFailure(int error);

}  // namespace scn::cli
