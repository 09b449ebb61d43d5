// The format layer builds for any target: its files include the C++ standard library and each
// other, nothing else (no POSIX, no curses, no file system or streams).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace scn {
namespace {

namespace fs = std::filesystem;

// Quoted includes are written from this folder, as in "format/records.h", so it serves both to
// look a header up and to shorten the paths in failure messages.
const fs::path kFormatRoot = fs::path(SCNEDIT_SOURCE_DIR) / "src";
const fs::path kFormatFolder = kFormatRoot / "format";

// The C++20 standard library, less what reaches files or the process's streams.
const std::set<std::string> kStandardHeaders = {
    "algorithm", "any", "array", "atomic", "bit", "bitset", "cassert", "cctype", "cerrno",
    "cfloat", "charconv", "chrono", "cinttypes", "climits", "cmath", "compare", "complex",
    "concepts", "cstddef", "cstdint", "cstdlib", "cstring", "cwchar", "cwctype", "deque",
    "exception", "expected", "format", "functional", "initializer_list", "iterator", "limits",
    "list", "map", "memory", "numbers", "numeric", "optional", "queue", "random", "ranges",
    "ratio", "set", "source_location", "span", "sstream", "stack", "stdexcept", "string",
    "string_view", "system_error", "tuple", "type_traits", "typeindex", "typeinfo",
    "unordered_map", "unordered_set", "utility", "variant", "vector", "version"};

struct Include {
  // Path of the including file relative to src. With the line, it only serves the failure message;
  // the rule looks at the header alone.
  std::string file;
  int line;
  std::string header;  // as written, with its <> or ""
};

// The header of an #include line, with its <> or "", or "" for any other line.
std::string IncludedHeader(std::string_view line) {
  // On a line of nothing but blanks find_first_not_of gives npos, and the min turns that into the
  // whole length. Without it remove_prefix would be told to drop more than there is, which is
  // undefined.
  const auto Skip = [&] { line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size())); };
  Skip();
  if (!line.starts_with('#')) return {};
  line.remove_prefix(1);
  Skip();
  if (!line.starts_with("include")) return {};
  line.remove_prefix(7);
  Skip();
  if (line.empty() || (line[0] != '<' && line[0] != '"')) return {};
  // The search starts at 1 so that an opening quote is not taken for its own closing one. From
  // `"a.h" // x` it finds 4, and the first 5 characters are returned, trailing comment dropped.
  const auto end = line.find(line[0] == '<' ? '>' : '"', 1);
  return end == std::string_view::npos ? std::string{} : std::string(line.substr(0, end + 1));
}

std::vector<Include> IncludesUnder(const fs::path& folder) {
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text;
    // Lines count from 1, as editors count them.
    for (int line = 1; std::getline(in, text); ++line) {
      if (std::string header = IncludedHeader(text); !header.empty())
        found.push_back({fs::relative(entry.path(), kFormatRoot).string(), line, std::move(header)});
    }
  }
  return found;
}

bool Allowed(const std::string& header) {
  // Takes off one delimiter at each end, so the header needs both; IncludedHeader returns nothing
  // shorter, since an unclosed header comes back as "".
  const std::string name = header.substr(1, header.size() - 2);
  if (header.front() == '<') return kStandardHeaders.contains(name);
  // The prefix alone is not enough: the file must also exist under src, so a misspelt or removed
  // header is refused too.
  return name.starts_with("format/") && fs::is_regular_file(kFormatRoot / name);
}

TEST(FormatLayer, IncludesOnlyTheStandardLibraryAndItself) {
  const std::vector<Include> includes = IncludesUnder(kFormatFolder);
  // An empty list would let the loop below pass without checking anything, hence the floor.
  ASSERT_GT(includes.size(), 20u) << "the format folder was not found or not read";
  for (const Include& inc : includes)
    EXPECT_TRUE(Allowed(inc.header)) << inc.file << ":" << inc.line << " includes " << inc.header;
}

TEST(FormatLayer, TheRuleTellsTheLayerFromTheRest) {
  for (const char* header : {"<vector>", "<cstdint>", "\"format/records.h\"", "\"format/text/cp437.h\""})
    EXPECT_TRUE(Allowed(header)) << header;
  // One refusal for each reason: system headers, standard headers left out of the set, quoted
  // paths of other folders, and a path with the right prefix but no file behind it.
  for (const char* header : {"<unistd.h>", "<sys/stat.h>", "<curses.h>", "<fstream>", "<filesystem>",
                             "<cstdio>", "\"files/posix_file.h\"", "\"document/scenario_document.h\"",
                             "\"format/no_such_file.h\""})
    EXPECT_FALSE(Allowed(header)) << header;
}

}  // namespace
}  // namespace scn
