// The format layer builds for any target: its files include the C++ standard library and each
// other, nothing else (no POSIX, no curses, no file system or streams).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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

// The directives that bring in another file.
constexpr std::string_view kIncludeWords[] = {"include_next", "include", "import"};

void SkipBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size())); }

// What follows the directive of a line that includes a file ("<vector>  // why"), with the
// directive's own word first ("include_next ..."); nothing for any other line.
std::optional<std::string_view> IncludeDirective(std::string_view line) {
  SkipBlanks(line);
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  SkipBlanks(line);
  for (const std::string_view word : kIncludeWords)
    if (line.starts_with(word)) return line;
  return std::nullopt;
}

// The header of a plain `#include <name>` or `#include "name"`, with its <> or "" (a comment
// may follow); "" for any other form: a macro, a line carried on, include_next, ...
std::string PlainHeader(std::string_view directive) {
  if (!directive.starts_with("include") || directive.starts_with("include_")) return {};
  directive.remove_prefix(7);
  SkipBlanks(directive);
  if (directive.empty() || (directive[0] != '<' && directive[0] != '"')) return {};
  const auto end = directive.find(directive[0] == '<' ? '>' : '"', 1);
  if (end == std::string_view::npos) return {};
  std::string_view rest = directive.substr(end + 1);
  SkipBlanks(rest);
  if (!rest.empty() && !rest.starts_with("//")) return {};
  return std::string(directive.substr(0, end + 1));
}

bool Allowed(const std::string& header) {
  const std::string name = header.substr(1, header.size() - 2);
  if (header.front() == '<') return kStandardHeaders.contains(name);
  // As the compiler finds it: "format/../files/x.h" is files/x.h.
  const fs::path resolved = fs::path(name).lexically_normal();
  return !resolved.empty() && *resolved.begin() == "format" && fs::is_regular_file(kFormatRoot / resolved);
}

// "LINE: what is wrong" for each include of `text` that is not the standard library or the
// layer itself, or that this check cannot read; `included` counts the includes.
std::vector<std::string> IncludeFaults(const std::string& text, int* included = nullptr) {
  std::vector<std::string> faults;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto directive = IncludeDirective(line);
    if (!directive) continue;
    if (included != nullptr) ++*included;
    const std::string header = PlainHeader(*directive);
    if (header.empty()) faults.push_back(std::to_string(number) + ": not a plain include: " + line);
    else if (!Allowed(header)) faults.push_back(std::to_string(number) + ": includes " + header);
  }
  return faults;
}

std::string TextOf(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FormatLayer, IncludesOnlyTheStandardLibraryAndItself) {
  int included = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kFormatFolder)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(IncludeFaults(TextOf(entry.path()), &included), std::vector<std::string>{})
        << fs::relative(entry.path(), kFormatRoot).string();
  }
  EXPECT_GT(included, 20) << "the format folder was not found or not read";
}

TEST(FormatLayer, TheRuleTellsTheLayerFromTheRest) {
  for (const char* header : {"<vector>", "<cstdint>", "\"format/records.h\"", "\"format/text/cp437.h\"",
                             "\"format/text/../records.h\""})
    EXPECT_TRUE(Allowed(header)) << header;
  for (const char* header : {"<unistd.h>", "<sys/stat.h>", "<curses.h>", "<fstream>", "<filesystem>",
                             "<cstdio>", "\"files/posix_file.h\"", "\"document/scenario_document.h\"",
                             "\"format/no_such_file.h\"", "\"format/../files/posix_file.h\"",
                             "\"format/text/../../files/posix_file.h\""})
    EXPECT_FALSE(Allowed(header)) << header;
}

TEST(FormatLayer, AnIncludeTheCheckCannotReadIsAFault) {
  const std::string text =
      "#include <vector>\n"
      "  #  include \"format/records.h\"  // a comment may follow\n"
      "#include \"format/../files/posix_file.h\"\n"
      "#define HEADER <unistd.h>\n"
      "#include HEADER\n"
      "#include_next <vector>\n"
      "#include \\\n"
      "<unistd.h>\n"
      "#include <vector> <unistd.h>\n";
  EXPECT_EQ(IncludeFaults(text), (std::vector<std::string>{
                                     "3: includes \"format/../files/posix_file.h\"",
                                     "5: not a plain include: #include HEADER",
                                     "6: not a plain include: #include_next <vector>",
                                     "7: not a plain include: #include \\",
                                     "9: not a plain include: #include <vector> <unistd.h>",
                                 }));
}

}  // namespace
}  // namespace scn
