// The format layer builds for any target: its files include the C++ standard library and each
// other, nothing else (no POSIX, no curses, no file system or streams).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/include_lines.h"

namespace scn {
namespace {

namespace fs = std::filesystem;

const fs::path kFormatRoot = fs::path(SCNEDIT_SOURCE_DIR) / "src";
// Holds the folder whose files are walked, while kFormatRoot stays one level above it because
// quoted includes start with "format/" and are looked up from src.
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

// Takes the header with its delimiters still on, since the first character picks the rule: an
// angle name must be in the set exactly, so <format/records.h> is refused, and a quoted one must
// name a file under src/format.
bool Allowed(const std::string& header) {
  const std::string name = header.substr(1, header.size() - 2);
  if (header.front() == '<') return kStandardHeaders.contains(name);
  // As the compiler finds it: "format/../files/x.h" is files/x.h.
  const fs::path resolved = fs::path(name).lexically_normal();
  // Normalising works on the text alone: "format/text/../../files/posix_file.h" becomes
  // "files/posix_file.h", whose first part is not "format". The emptiness test must come before
  // begin() is dereferenced, and the disk check refuses a name with no file behind it. A quoted
  // name relative to its own folder, such as "records.h", is refused too.
  return !resolved.empty() && *resolved.begin() == "format" && fs::is_regular_file(kFormatRoot / resolved);
}

// Binds the shared scanner to Allowed, so the walk over the real files and the test on made-up
// text apply the same rule.
std::vector<std::string> IncludeFaults(const std::string& text, int* included = nullptr) {
  return test::IncludeFaults(text, Allowed, included);
}

TEST(FormatLayer, IncludesOnlyTheStandardLibraryAndItself) {
  int included = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kFormatFolder)) {
    if (!entry.is_regular_file()) continue;
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(IncludeFaults(test::SourceText(entry.path()), &included), std::vector<std::string>{})
        << fs::relative(entry.path(), kFormatRoot).string();
  }
  // The loop alone would also pass if it met no files or recognised no includes, so a minimum
  // count is asked for.
  EXPECT_GT(included, 20) << "the format folder was not found or not read";
}

TEST(FormatLayer, TheRuleTellsTheLayerFromTheRest) {
  // The quoted names here must exist on disk, so renaming one of these headers means changing this
  // list.
  for (const char* header : {"<vector>", "<cstdint>", "\"format/records.h\"", "\"format/text/cp437.h\"",
                             "\"format/text/../records.h\""})
    EXPECT_TRUE(Allowed(header)) << header;
  // <fstream>, <filesystem> and <cstdio> are standard headers but are refused because the set
  // leaves them out.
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
