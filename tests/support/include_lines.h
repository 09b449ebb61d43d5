#pragma once
// The includes of a source file as a check of the house's rooms reads them: which headers a room
// may bring in is each check's own rule.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace scn::test {

// The directives that bring in another file.
constexpr std::string_view kIncludeWords[] = {"include_next", "include", "import"};

inline void SkipBlanks(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
}

// What follows the directive of a line that includes a file ("<vector>  // why"), with the
// directive's own word first ("include_next ..."); nothing for any other line.
inline std::optional<std::string_view> IncludeDirective(std::string_view line) {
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
inline std::string PlainHeader(std::string_view directive) {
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

// "LINE: what is wrong" for each include of `text` that `allowed` refuses (given the header with
// its <> or ""), or that this reader cannot read; `included` counts the includes.
inline std::vector<std::string> IncludeFaults(const std::string& text,
                                              const std::function<bool(const std::string&)>& allowed,
                                              int* included = nullptr) {
  std::vector<std::string> faults;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto directive = IncludeDirective(line);
    if (!directive) continue;
    if (included != nullptr) ++*included;
    const std::string header = PlainHeader(*directive);
    if (header.empty()) faults.push_back(std::to_string(number) + ": not a plain include: " + line);
    else if (!allowed(header)) faults.push_back(std::to_string(number) + ": includes " + header);
  }
  return faults;
}

inline std::string SourceText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace scn::test
