#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace scn {

// Text handed on a piece at a time as it is made, so that however long it grows only about one
// piece of it is held: the maker appends to Text() and calls Written() after each line or so.
// The sink answers whether it takes more; once it has refused, what is made is dropped, and a
// maker with much left to do may ask Stopped() and end early.
class TextPieces {
 public:
  using Sink = std::function<bool(std::string_view piece)>;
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
    if (!stopped_ && !text_.empty()) stopped_ = !sink_(text_);
    text_.clear();
  }
  bool Stopped() const { return stopped_; }

 private:
  Sink sink_;
  std::string text_;
  bool stopped_ = false;
};

// What `make` writes, in one piece: for a caller that wants the whole text.
std::string WholeText(const std::function<void(TextPieces&)>& make);

}  // namespace scn
