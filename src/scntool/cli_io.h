#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/scenario_parts.h"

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
// The file's bytes as text.
inline std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The first 20 of `lines` (made by ReportLine), then a line of `file` that counts the rest.
std::string CappedReportLines(const std::vector<std::string>& lines, std::string_view file, std::string_view severity);
// The same for texts that are not lines yet: only those told are made lines.
std::string CappedReports(const std::vector<std::string>& texts, std::string_view file, std::string_view severity);

// The scenario in `path` cut into its parts, or nothing after a report of why not.
std::optional<ScenarioParts> LoadParts(const std::string& path);

// True after a report when `output` names the file `input` names (the same file by any path):
// writing it would lose the input.
bool IsTheInput(const std::string& output, const std::string& input);

// `bytes` to standard output when `path` is empty or "-", else into `path` through the safe
// writer; false after a report when it failed.
bool WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes);
bool WriteOutput(const std::string& path, std::string_view text);
// The report of a failed write of standard output, `error` an errno.
void ReportStandardOutputFailure(int error);

}  // namespace scn::cli
