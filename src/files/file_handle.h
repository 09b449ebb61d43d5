#pragma once
// The platform gives: Close (files/posix/, files/windows/).
#include <cstdint>

namespace scn {

// An open file of the system, closed when it goes out of scope. What it holds is the platform's
// own (a descriptor, a HANDLE): only files/posix/ and files/windows/ look into it.
class FileHandle {
 public:
  using Native = std::intptr_t;
  static constexpr Native kNone = -1;

  FileHandle() = default;
  explicit FileHandle(Native native) : native_(native) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : native_(other.native_) { other.native_ = kNone; }
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      native_ = other.native_;
      other.native_ = kNone;
    }
    return *this;
  }
  ~FileHandle() { Close(); }

  bool Open() const { return native_ != kNone; }
  Native Get() const { return native_; }
  // Closes now and reports the close's own failure (0 or an errno).
  int Close();
  // Gives the system's handle up without closing it.
  Native Release() {
    const Native native = native_;
    native_ = kNone;
    return native;
  }

 private:
  Native native_ = kNone;
};

}  // namespace scn
