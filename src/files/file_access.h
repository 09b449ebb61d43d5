#pragma once
// The platform gives every call here: opening a file and the single steps of reading and writing
// it. Each returns 0 or the errno of the failure (a platform maps its own errors to errno
// values); an interrupted call is retried. The loops over them are in file_transfer.h.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/file_handle.h"

namespace scn {

enum class OpenFor {
  kReading,        // never waits: a FIFO that no program writes to opens at once
  kChanging,       // reading and writing an existing file, which is never made
  kStreamWriting,  // writing a device or a FIFO, which waits for a program to read it
};

// Opens `path`; never makes a file, never makes it the process's terminal.
int OpenFile(const std::string& path, OpenFor how, FileHandle& file);

// Reads what is there from the file position, at most `size` bytes; `got` 0 at the end. A file
// that has nothing yet (a pipe whose writer has not written) gives EAGAIN without waiting.
int ReadNow(const FileHandle& file, std::uint8_t* data, std::size_t size, std::size_t& got);
// Waits until ReadNow has something to give (or the end).
int WaitReadable(const FileHandle& file);
// Reads at `offset` without moving the file position; `got` short only at the end.
int ReadAt(const FileHandle& file, std::uint64_t offset, std::uint8_t* data, std::size_t size, std::size_t& got);

// Writes at the file position, or at `offset` without moving it; `written` may fall short.
int WriteNow(const FileHandle& file, const std::uint8_t* data, std::size_t size, std::size_t& written);
int WriteAt(const FileHandle& file, std::uint64_t offset, const std::uint8_t* data, std::size_t size,
            std::size_t& written);

// The file's length set to `size`.
int CutTo(const FileHandle& file, std::uint64_t size);
// The file's content and length on the disk.
int SyncFile(const FileHandle& file);
// The disk's blocks for the file's first `size` bytes, its length and content kept; EOPNOTSUPP
// where the system or the file system reserves nothing ahead.
int ReserveRoom(const FileHandle& file, std::uint64_t size);
// EFBIG when the process may not make a file of `size` bytes (a file size limit), else 0.
int WithinSizeLimit(std::uint64_t size);

}  // namespace scn
