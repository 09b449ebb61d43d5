/*
 * Copies the text one decoded sequence at a time, cutting each from the front of the view.
 */
#include "picture/valid_utf8.h"

#include "format/text/utf8.h"

namespace scn::picture {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t length = DecodeUtf8At(text, 0).length;
    if (length == 0) {
      out += kReplacement;
      // Skipping just one byte lets decoding resume at the next one.
      text.remove_prefix(1);
    } else {
      out += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return out;
}

}  // namespace scn::picture
