/*
 * Turns positions and parser error codes into what a message can show: a line and column, a
 * phrase, or the piece of source text itself. JsonReader calls these once a parse has stopped, and
 * TokenAt also during it, to get the text of numbers. All of them work from the complete text and
 * a byte offset, and the offset may lie at or past the end.
 */
#include "interchange/json/json_reader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace scn {

namespace {

// Codes missing here get the general phrase at the end of SyntaxErrorWords.
constexpr std::pair<rapidjson::ParseErrorCode, const char*> kSyntaxWords[] = {
    {rapidjson::kParseErrorDocumentRootNotSingular, "more text after the end of the top-level value"},
    {rapidjson::kParseErrorValueInvalid, "no JSON value begins here"},
    {rapidjson::kParseErrorObjectMissName, "a key in double quotes was expected"},
    {rapidjson::kParseErrorObjectMissColon, "':' was expected after the key"},
    {rapidjson::kParseErrorObjectMissCommaOrCurlyBracket, "',' or '}' was expected after the value"},
    {rapidjson::kParseErrorArrayMissCommaOrSquareBracket, "',' or ']' was expected after the value"},
    {rapidjson::kParseErrorStringUnicodeEscapeInvalidHex, "\\u is not followed by four hex digits"},
    {rapidjson::kParseErrorStringUnicodeSurrogateInvalid, "a \\u escape is half of a surrogate pair"},
    {rapidjson::kParseErrorStringEscapeInvalid, "a backslash begins no escape JSON knows"},
    {rapidjson::kParseErrorStringMissQuotationMark, "a text in double quotes is not closed"},
    {rapidjson::kParseErrorStringInvalidEncoding, "a text holds bytes that are no UTF-8"},
    {rapidjson::kParseErrorNumberMissFraction, "a number's decimal point is not followed by a digit"},
    {rapidjson::kParseErrorNumberMissExponent, "a number's exponent has no digits"},
};

}  // namespace

void PlaceOfOffset(std::string_view text, std::size_t offset, std::size_t& line, std::size_t& column) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t line_start = before.rfind('\n');
  column = before.size() - (line_start == std::string_view::npos ? 0 : line_start + 1) + 1;
}

// The order of the tests matters: an empty text also has its offset at the end, and the end test
// must come before the text is indexed. A text cut short can stop the parser with various codes,
// so its position decides the words rather than the code.
std::string SyntaxErrorWords(std::string_view text, std::size_t offset, rapidjson::ParseErrorCode code) {
  if (code == rapidjson::kParseErrorDocumentEmpty) return "the text holds no value";
  if (offset >= text.size()) return "the text ends before its value does";
  if (text[offset] == '\0') return "a byte 0, which JSON has nowhere";
  // RapidJSON tells a control character in a string as a wrong escape.
  if (code == rapidjson::kParseErrorStringEscapeInvalid && static_cast<unsigned char>(text[offset]) < 0x20)
    return "a control character stands unescaped in a text";
  for (const auto& [known, words] : kSyntaxWords)
    if (known == code) return words;
  return "not JSON";
}

// Gives an empty view when no token character stands at the offset.
std::string_view TokenAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t end = offset;
  if (end < text.size() && text[end] == '"') {
    // A backslash takes the next character with it, so an escaped quote does not end the string.
    // That step can carry the index past the end, which the clamp below corrects; an unclosed
    // string runs to the end of the text.
    for (++end; end < text.size() && text[end] != '"'; ++end)
      if (text[end] == '\\') ++end;
    end = std::min(end + 1, text.size());
  } else {
    // A number or word: its letters, digits, sign, point and exponent.
    const auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; };
    while (end < text.size() && part(text[end])) ++end;
  }
  return text.substr(offset, end - offset);
}

// Scans the text at the time of the call, so the buffer behind the view must still be there.
std::string_view JsonScalar::Source() const { return TokenAt(json, start); }

}  // namespace scn
