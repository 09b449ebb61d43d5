#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace scn {

// Text handed on a piece at a time as it is made, so that however long it grows only about one
// piece of it is held: the maker appends to Text() and calls Written() after each line or so.
class TextPieces {
 public:
  using Sink = std::function<void(std::string_view piece)>;
  static constexpr std::size_t kPiece = 64 * 1024;

  explicit TextPieces(Sink sink) : sink_(std::move(sink)) { text_.reserve(kPiece + kPiece / 2); }
  TextPieces(const TextPieces&) = delete;
  TextPieces& operator=(const TextPieces&) = delete;

  std::string& Text() { return text_; }
  void Written() {
    if (text_.size() >= kPiece) HandOn();
  }
  void Put(std::string_view text) {
    text_ += text;
    Written();
  }
  // Hands on what is gathered: the maker's last step.
  void HandOn() {
    if (!text_.empty()) sink_(text_);
    text_.clear();
  }

 private:
  Sink sink_;
  std::string text_;
};

// What `make` writes, in one piece: for a caller that wants the whole text.
std::string WholeText(const std::function<void(TextPieces&)>& make);

}  // namespace scn
