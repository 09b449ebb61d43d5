#include "format/text/json_string.h"

namespace scn {

namespace {

// The escape of a byte below 0x20, the quote or the backslash; empty for any other.
std::string_view ShortEscape(unsigned char c) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return {};
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t plain = 0;  // the start of the run of bytes that stand as they are
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(utf8.substr(plain, i - plain));
    plain = i + 1;
    if (const std::string_view escape = ShortEscape(c); !escape.empty()) {
      out += escape;
    } else {
      const char coded[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
      out.append(coded, sizeof coded);
    }
  }
  out.append(utf8.substr(plain));
  out += '"';
}

}  // namespace scn
