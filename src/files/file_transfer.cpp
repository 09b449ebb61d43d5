/*
 * Repeats the single read and write steps of file_access.h until the whole amount is moved, since
 * one step may fall short. Both forms of ReadToEnd share one template, which waits when a pipe has
 * nothing yet.
 */
#include "files/file_transfer.h"

#include <cerrno>

#include "files/file_access.h"

namespace scn {

namespace {

template <typename Bytes>
int ReadBytesToEnd(const FileHandle& file, std::size_t expected, Bytes& out) {
  constexpr std::size_t kFirstPiece = 1 << 16;
  // Bytes already in the buffer stay, and what is read follows them.
  std::size_t got = out.size();
  // One byte of room more than expected shows the end without a second allocation.
  out.resize(got + (expected > 0 ? expected + 1 : kFirstPiece));
  for (;;) {
    // A full buffer grows first, as a read into no room would look like the end. With 100
    // expected, 101 are made; after 100 the next read gives 0 and nothing grows.
    if (got == out.size()) out.resize(out.size() * 2);
    std::size_t n = 0;
    const int e = ReadNow(file, out.data() + got, out.size() - got, n);
    if (e == EAGAIN) {
      if (const int w = WaitReadable(file)) return w;
      continue;
    }
    if (e != 0) return e;
    if (n == 0) break;
    got += n;
  }
  out.resize(got);
  return 0;
}

}  // namespace

int ReadUpTo(const FileHandle& file, std::size_t limit, std::vector<std::uint8_t>& out) {
  out.resize(limit);
  std::size_t got = 0;
  while (got < limit) {
    std::size_t n = 0;
    if (const int e = ReadNow(file, out.data() + got, limit - got, n)) return e;
    if (n == 0) break;
    got += n;
  }
  out.resize(got);
  return 0;
}

int ReadToEnd(const FileHandle& file, std::size_t expected, std::vector<std::uint8_t>& out) {
  return ReadBytesToEnd(file, expected, out);
}
int ReadToEnd(const FileHandle& file, std::size_t expected, LargeBuffer& out) {
  return ReadBytesToEnd(file, expected, out);
}

int WriteAll(const FileHandle& file, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    std::size_t n = 0;
    if (const int e = WriteNow(file, data + done, size - done, n)) return e;
    // A step that succeeds but takes nothing would repeat forever, so it is reported as a full
    // disk.
    if (n == 0) return ENOSPC;
    done += n;
  }
  return 0;
}

int WriteAllAt(const FileHandle& file, const std::uint8_t* data, std::size_t size, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    std::size_t n = 0;
    if (const int e = WriteAt(file, offset + done, data + done, size - done, n)) return e;
    if (n == 0) return ENOSPC;
    done += n;
  }
  return 0;
}

}  // namespace scn
