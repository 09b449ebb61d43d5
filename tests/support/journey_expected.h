#pragma once
// What a journey's own files say it ends on, for every door that replays it: the difference of
// a run from `screen.txt`, `colours.txt` and `written.txt`, and those files read back into the
// screen and the file bytes they describe (for the page, whose tests compare in Python).
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "journey.h"

namespace scn::test {

inline std::string TextIn(const std::filesystem::path& path) {
  return std::filesystem::exists(path) ? ReadTextFile(path) : std::string();
}

// The screen (characters, colours, cursor) and the files a door's run ended on, against the
// journey's files: "" when they agree, else each file's differing lines.
inline std::string JourneyDifference(const Journey& journey, const TextScreen& screen,
                                     const std::vector<FixtureFile>& written) {
  const struct {
    const char* file;
    std::string actual;
    const char* what;
  } kParts[] = {
      {"screen.txt", ScreenText(screen), "the characters of the screen differ"},
      {"colours.txt", ColourMap(screen), "the colours or the cursor differ"},
      {"written.txt", WrittenText(written, MakeFixture(journey.fixture)), "the files written differ"},
  };
  std::string out;
  for (const auto& part : kParts) {
    const std::string difference = LineDifference(TextIn(journey.dir / part.file), part.actual);
    if (!difference.empty()) out += std::string(part.what) + " (" + part.file + "):\n" + difference;
  }
  return out;
}

inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Shown text (through the glyph table) back into its code page bytes.
inline std::string CodePageText(const std::string& shown) {
  std::string bytes;
  for (std::size_t at = 0; at < shown.size();) {
    const Utf8Char c = DecodeUtf8At(shown, at);
    const std::uint8_t byte = c.length ? Cp437ByteOf(c.code) : 0;
    if (byte == 0) throw std::runtime_error("a character the glyph table lacks in: " + shown);
    bytes += static_cast<char>(byte);
    at += c.length;
  }
  return bytes;
}

inline void ReadCursor(const std::string& line, TextScreen& screen) {
  int column = 0, row = 0;
  char shape[16] = {};
  if (line == "cursor: hidden") return screen.HideCursor();
  if (std::sscanf(line.c_str(), "cursor: column %d, row %d, %15s", &column, &row, shape) != 3)
    throw std::runtime_error("not a cursor line: " + line);
  screen.GotoXY(column, row);
  screen.SetCursorShape(std::string(shape) == "block" ? CursorShape::Block : CursorShape::Underline);
}

// "a white (15) on blue (1)[, blinking]": the attribute of letter a.
inline std::uint8_t LegendAttribute(const std::string& line) {
  const std::size_t on = line.find(") on ");
  const std::size_t fg = line.rfind('(', on), bg = line.find('(', on + 1);
  if (on == std::string::npos || fg == std::string::npos || bg == std::string::npos)
    throw std::runtime_error("not a colour of the legend: " + line);
  const int attribute = std::stoi(line.substr(fg + 1)) | std::stoi(line.substr(bg + 1)) << 4;
  return static_cast<std::uint8_t>(line.ends_with(", blinking") ? attribute | 0x80 : attribute);
}

// The screen that screen.txt and colours.txt describe.
inline TextScreen ReadJourneyScreen(const std::filesystem::path& dir) {
  const std::vector<std::string> text = TextLines(ReadTextFile(dir / "screen.txt"));
  const std::vector<std::string> colours = TextLines(ReadTextFile(dir / "colours.txt"));
  TextScreen screen;
  if (text.size() == 50) screen.SetLines50();
  if (text.size() != static_cast<std::size_t>(screen.Rows()) || colours.empty())
    throw std::runtime_error("screen.txt has " + std::to_string(text.size()) + " rows, not 25 or 50");
  ReadCursor(colours[0], screen);
  std::map<char, std::uint8_t> legend;
  std::size_t line = 1;
  for (; line < colours.size() && colours[line].size() > 1 && colours[line][1] == ' '; ++line)
    legend[colours[line][0]] = LegendAttribute(colours[line]);
  if (colours.size() - line != text.size()) throw std::runtime_error("colours.txt and screen.txt differ in rows");
  for (int row = 1; row <= screen.Rows(); ++row, ++line) {
    std::string chars = CodePageText(text[static_cast<std::size_t>(row - 1)]);
    chars.resize(TextScreen::kColumns, ' ');
    const std::string& letters = colours[line];
    if (letters.size() != TextScreen::kColumns) throw std::runtime_error("a colour row is not 80 letters: " + letters);
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const std::size_t at = static_cast<std::size_t>(column - 1);
      if (!legend.count(letters[at])) throw std::runtime_error("a letter the legend lacks: " + letters);
      screen.SetCell(column, row, Cell{static_cast<std::uint8_t>(chars[at]), legend[letters[at]]});
    }
  }
  return screen;
}

// The files written.txt describes, whole: the fixture's bytes with the changed ones set. A new
// file, or one grown past its old size, has bytes written.txt does not hold.
inline std::vector<FixtureFile> ReadJourneyWritten(const std::filesystem::path& dir, const Fixture& fixture) {
  std::vector<FixtureFile> written;
  for (const std::string& line : TextLines(TextIn(dir / "written.txt"))) {
    std::size_t offset = 0;
    unsigned from = 0, to = 0;
    if (std::sscanf(line.c_str(), "  offset %zu: %u -> %u", &offset, &from, &to) == 3) {
      if (written.empty() || offset >= written.back().bytes.size()) throw std::runtime_error("stray line: " + line);
      written.back().bytes[offset] = static_cast<std::uint8_t>(to);
      continue;
    }
    const std::size_t colon = line.rfind(": ");
    std::size_t size = 0, was = 0;
    const std::string path = CodePageText(line.substr(0, colon));
    const auto before = std::find_if(fixture.begin(), fixture.end(), [&](const FixtureFile& f) { return f.path == path; });
    if (colon == std::string::npos || before == fixture.end() ||
        std::sscanf(line.c_str() + colon, ": %zu bytes, was %zu", &size, &was) != 2 || size > was)
      throw std::runtime_error("written.txt does not hold every byte of: " + line);
    written.push_back({path, before->bytes});
    written.back().bytes.resize(size);
  }
  return written;
}

}  // namespace scn::test
