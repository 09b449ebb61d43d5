/*
 * Shortens or wraps text by counting bytes, one per screen cell, and returns new strings, leaving
 * the input alone.
 */
#include "screen/text_fit.h"

namespace scn {

std::string FitKeepingEnd(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  // There is no room for dots and text together, so the bare tail is returned. With width 6,
  // "abcdefghij" becomes "...hij".
  if (width <= 3) return std::string(text.substr(text.size() - width));
  return "..." + std::string(text.substr(text.size() - (width - 3)));
}

std::string FitKeepingStart(std::string_view text, std::size_t width, char marker) {
  if (text.size() <= width) return std::string(text);
  if (width == 0) return {};
  return std::string(text.substr(0, width - 1)) + marker;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  auto flush = [&] {
    if (!line.empty()) lines.push_back(line);
    line.clear();
  };
  std::size_t start = 0;
  // Width 0 must not enter the loop: cutting a word by zero characters would never finish.
  while (start < text.size() && width > 0) {
    const std::size_t blank = text.find(' ', start);
    std::string_view word =
        text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
    start = blank == std::string_view::npos ? text.size() : blank + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) flush();
    // The remainder starts the next line: "ab cdefghij" at width 4 gives "ab", "cdef", "ghij".
    while (word.size() > width) {  // a word that no line holds is cut
      flush();
      lines.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  flush();
  // Callers get at least one line, even for blank text.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace scn
