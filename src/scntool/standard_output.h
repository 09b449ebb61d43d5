#pragma once
#include <string>
#include <string_view>

namespace scn::cli {

// Standard output for a subcommand that writes as it goes: text is gathered and written a large
// piece at a time, so that memory stays small however much is written. The first failed write is
// reported on standard error; what comes after it is dropped.
class StandardOutput {
 public:
  StandardOutput() { pending_.reserve(kPiece); }
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Where to append; call Written after each piece appended.
  std::string& Text() { return pending_; }
  void Written() {
    if (pending_.size() >= kPiece) Flush();
  }
  void Put(std::string_view text) {
    pending_ += text;
    Written();
  }
  // Writes what is gathered; false once any write has failed.
  bool Flush();
  bool Failed() const { return failed_; }

 private:
  static constexpr std::size_t kPiece = 64 * 1024;
  std::string pending_;
  bool failed_ = false;
};

}  // namespace scn::cli
