// The format layer builds for any target: its files include the C++ standard library and each
// other, nothing else (no POSIX, no curses, no file system or streams).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace scn {
namespace {

namespace fs = std::filesystem;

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
  std::string file;
  int line;
  std::string header;  // as written, with its <> or ""
};

// The header an #include line names, with its <> or ""; "" for any other line.
std::string IncludedHeader(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return {};
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return {};
  const std::size_t end = line.find(line[at] == '<' ? '>' : '"', at + 1);
  return end == std::string::npos ? std::string() : line.substr(at, end - at + 1);
}

std::vector<Include> IncludesUnder(const fs::path& folder) {
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      if (const std::string header = IncludedHeader(text); !header.empty())
        found.push_back({fs::relative(entry.path(), kFormatRoot).string(), line, header});
    }
  }
  return found;
}

bool Allowed(const std::string& header) {
  const std::string name = header.substr(1, header.size() - 2);
  if (header.front() == '<') return kStandardHeaders.contains(name);
  return name.starts_with("format/") && fs::is_regular_file(kFormatRoot / name);
}

TEST(FormatLayer, IncludesOnlyTheStandardLibraryAndItself) {
  const std::vector<Include> includes = IncludesUnder(kFormatFolder);
  ASSERT_GT(includes.size(), 20u) << "the format folder was not found or not read";
  for (const Include& inc : includes)
    EXPECT_TRUE(Allowed(inc.header)) << inc.file << ":" << inc.line << " includes " << inc.header;
}

TEST(FormatLayer, IncludeLinesAreReadAsTheCompilerReadsThem) {
  EXPECT_EQ(IncludedHeader("#include <vector>"), "<vector>");
  EXPECT_EQ(IncludedHeader("  #  include \"format/records.h\"  // why"), "\"format/records.h\"");
  EXPECT_EQ(IncludedHeader("#include<unistd.h>"), "<unistd.h>");
  EXPECT_EQ(IncludedHeader("// #include <curses.h>"), "");
  EXPECT_EQ(IncludedHeader("#define include"), "");
}

TEST(FormatLayer, TheRuleTellsTheLayerFromTheRest) {
  for (const char* header : {"<vector>", "<cstdint>", "\"format/records.h\"", "\"format/text/cp437.h\""})
    EXPECT_TRUE(Allowed(header)) << header;
  for (const char* header : {"<unistd.h>", "<sys/stat.h>", "<curses.h>", "<fstream>", "<filesystem>",
                             "<cstdio>", "\"files/posix_file.h\"", "\"document/scenario_document.h\"",
                             "\"format/no_such_file.h\""})
    EXPECT_FALSE(Allowed(header)) << header;
}

}  // namespace
}  // namespace scn
