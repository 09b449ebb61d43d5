#pragma once
// A JSON text read once from its start to its end by RapidJSON's reader, in place: no copy of
// the text is made, however large. Each value is handed on at once with the text it was written
// as, so that a message can quote it. Only the JSON builder includes this; it is a template so that each value costs
// no call through a pointer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#define RAPIDJSON_NO_SIZETYPEDEFINE
namespace rapidjson {
using SizeType = std::size_t;  // texts and strings past 4 GiB stay whole
}
#if defined(__SSE2__)
#define RAPIDJSON_SSE2  // skips a line's spaces 16 bytes at a time; the copy is padded for it
#endif
#include <rapidjson/reader.h>

#include "files/large_buffer.h"
#include "interchange/json/json_number.h"

namespace scn {

enum class JsonKind { kNull, kBool, kNumber, kString, kObject, kArray };

// A value that holds no other: `text` is a string's characters, `number` a number's value.
struct JsonScalar {
  JsonKind kind;
  std::string_view text;
  JsonNumber number;
  std::string_view json;  // the whole text,
  std::size_t start;      // and where the value begins in it

  // The value as written: a string with its quotes and escapes. Found only when asked, as only
  // a message needs it.
  std::string_view Source() const;
};

// How a read ended.
struct JsonEnd {
  enum class How { kWhole, kTooDeep, kSyntaxError, kHugeNumber } how = How::kWhole;
  std::size_t line = 0, column = 0;  // kSyntaxError: where, counted from 1 (the column in bytes)
  std::string why;                   // kSyntaxError: what is wrong, in words
  JsonScalar huge{};                 // kHugeNumber: a number past what the reader takes; the text
                                     // after it was not read
};

// The line and column of the byte at `offset`.
void PlaceOfOffset(std::string_view text, std::size_t offset, std::size_t& line, std::size_t& column);
// What RapidJSON's error `code` at `offset` means, in words.
std::string SyntaxErrorWords(std::string_view text, std::size_t offset, rapidjson::ParseErrorCode code);
// The text of the number, word or string that begins at `offset`.
std::string_view TokenAt(std::string_view text, std::size_t offset);

// Reads `text`, calling on `events`:
//   Scalar(const JsonScalar&)               a null, true, false, number or string
//   Open(JsonKind)                          an object or list begins
//   Key(std::string_view)                   an object's key; its value follows
//   Close(JsonKind, std::string_view source) the object or list ends; `source` is its whole text
// Values nested deeper than `deepest` end the read (kTooDeep) before the next is handed on.
template <typename Events>
class JsonReader {
 public:
  // `text` is read in place. Reading a string writes its value over it; each string is put back
  // as it was once read, so that the text is whole again whenever a value is handed on (and
  // after the read). The byte past its end is made 0 for the read (RapidJSON's end).
  JsonReader(LargeBuffer& text, Events& events, int deepest)
      : buffer_(text), size_(text.size()), events_(events), deepest_(deepest) {
    opened_.reserve(static_cast<std::size_t>(deepest) + 1);
    buffer_.resize(size_ + 1);
    data_ = reinterpret_cast<char*>(buffer_.data());
    text_ = std::string_view(data_, size_);
    KeepEscapedStrings();
  }
  ~JsonReader() { buffer_.resize(size_); }
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  // The strings handed on point into the reader's copy: they live as long as the reader.
  JsonEnd Read() {
    rapidjson::InsituStringStream stream(data_);
    stream_ = &stream;
    rapidjson::Reader reader;
    reader.Parse<rapidjson::kParseInsituFlag>(stream, *this);
    stream_ = nullptr;
    for (const Kept& k : kept_) std::memcpy(data_ + k.at, k.bytes.data(), k.bytes.size());  // a string cut short
    JsonEnd end;
    if (too_deep_) {
      end.how = JsonEnd::How::kTooDeep;
    } else if (reader.HasParseError() && reader.GetParseErrorCode() == rapidjson::kParseErrorNumberTooBig) {
      end.how = JsonEnd::How::kHugeNumber;
      const std::size_t start = reader.GetErrorOffset();
      end.huge = {JsonKind::kNumber, {}, ReadJsonNumber(TokenAt(text_, start)), text_, start};
    } else if (reader.HasParseError() || stream.Tell() < text_.size()) {  // a byte 0 ends RapidJSON's text
      const std::size_t offset = reader.HasParseError() ? reader.GetErrorOffset() : stream.Tell();
      end.how = JsonEnd::How::kSyntaxError;
      PlaceOfOffset(text_, offset, end.line, end.column);
      end.why = SyntaxErrorWords(text_, offset,
                                 reader.HasParseError() ? reader.GetParseErrorCode() : rapidjson::kParseErrorNone);
    }
    return end;
  }

  // RapidJSON's handler. A plain unsigned number arrives converted; any other is read from its
  // text, which says exactly whether it is whole.
  //
  // Strings and numbers are read on a copy of the stream that is put back once they end, so
  // while they are handed on the stream still stands where they begin.
  static_assert(rapidjson::StreamTraits<rapidjson::InsituStringStream>::copyOptimization,
                "a string or number is handed on with the stream at its start");
  bool Null() { return Scalar(JsonKind::kNull, {}, {}, stream_->Tell() - 4); }
  bool Bool(bool value) { return Scalar(JsonKind::kBool, {}, {}, stream_->Tell() - (value ? 4 : 5)); }
  bool Uint(unsigned value) {
    JsonNumber number;
    number.magnitude = value;
    return Scalar(JsonKind::kNumber, {}, number, stream_->Tell());
  }
  bool Int(int) { return TextNumber(); }
  bool Int64(std::int64_t) { return TextNumber(); }
  bool Uint64(std::uint64_t) { return TextNumber(); }
  bool Double(double) { return TextNumber(); }
  bool RawNumber(const char*, std::size_t, bool) { return TextNumber(); }
  bool String(const char* text, std::size_t length, bool) {
    const std::size_t start = stream_->Tell();
    return Scalar(JsonKind::kString, PutBack(start, text, length), {}, start);
  }
  bool Key(const char* text, std::size_t length, bool) {
    events_.Key(PutBack(stream_->Tell(), text, length));
    return true;
  }
  bool StartObject() { return Open(JsonKind::kObject); }
  bool StartArray() { return Open(JsonKind::kArray); }
  bool EndObject(std::size_t) { return Close(JsonKind::kObject); }
  bool EndArray(std::size_t) { return Close(JsonKind::kArray); }

 private:
  // The text of a string that holds an escape from its first backslash to its closing quote,
  // which its reading changes: kept as it was to be put back. A string without one changes
  // only where its closing quote stood (a 0 is written there).
  struct Kept {
    std::size_t at;
    std::string bytes;
  };
  void KeepEscapedStrings() {
    for (std::size_t at = 0; at < size_;) {
      const void* found = std::memchr(data_ + at, '\\', size_ - at);
      if (found == nullptr) return;
      const auto from = static_cast<std::size_t>(static_cast<const char*>(found) - data_);
      std::size_t end = from;
      while (end < size_ && data_[end] != '"') end += data_[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, size_);
      kept_.push_back({from, std::string(data_ + from, end - from)});
      at = end;
    }
  }

  // The value of the string just read whose opening quote is at `start`, the text put back as
  // it was. A value with an escape moves out of the text; any other stays where it stands.
  std::string_view PutBack(std::size_t start, const char* value, std::size_t length) {
    const std::size_t end = start + 1 + length;  // where the value ends and its 0 was written
    while (next_kept_ < kept_.size() && kept_[next_kept_].at <= start) ++next_kept_;
    if (next_kept_ < kept_.size() && kept_[next_kept_].at <= end) {  // its first escape
      const std::string_view moved = values_.emplace_back(value, length);
      const Kept& k = kept_[next_kept_++];
      std::memcpy(data_ + k.at, k.bytes.data(), k.bytes.size());
      return moved;
    }
    data_[end] = '"';
    return {value, length};
  }

  bool Scalar(JsonKind kind, std::string_view text, JsonNumber number, std::size_t start) {
    events_.Scalar(JsonScalar{kind, text, number, text_, start});
    return true;
  }
  bool TextNumber() {
    const std::size_t start = stream_->Tell();
    return Scalar(JsonKind::kNumber, {}, ReadJsonNumber(TokenAt(text_, start)), start);
  }
  bool Open(JsonKind kind) {
    if (opened_.size() >= static_cast<std::size_t>(deepest_)) {
      too_deep_ = true;
      return false;
    }
    opened_.push_back(stream_->Tell() - 1);  // the bracket
    events_.Open(kind);
    return true;
  }
  bool Close(JsonKind kind) {
    const std::size_t start = opened_.back();
    opened_.pop_back();
    events_.Close(kind, text_.substr(start, stream_->Tell() - start));
    return true;
  }

  LargeBuffer& buffer_;
  std::size_t size_;
  char* data_ = nullptr;
  std::string_view text_;
  Events& events_;
  int deepest_;
  std::vector<Kept> kept_;
  std::size_t next_kept_ = 0;
  std::deque<std::string> values_;  // the values that moved out of the text
  rapidjson::InsituStringStream* stream_ = nullptr;
  std::vector<std::size_t> opened_;  // where each open object or list began
  bool too_deep_ = false;
};

}  // namespace scn
