#include "files/safe_write.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

#include "files/file_replacement.h"
#include "files/posix_file.h"

namespace scn {

namespace {

// The file a path finally names, its symbolic links followed, when it exists.
std::string ExistingTarget(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string target = real;
  std::free(real);
  return target;
}

std::string Reason(int error) { return posix::PlainReason(error); }

std::string Explained(const NewFileResult& r) {
  switch (r.step) {
    case NewFileStep::kDone: return {};
    case NewFileStep::kFolder: return "its folder cannot be opened: " + Reason(r.error);
    case NewFileStep::kCreate: return "no new file can be made beside it: " + Reason(r.error);
    case NewFileStep::kOwner: return "its owner cannot be kept: " + Reason(r.error);
    case NewFileStep::kPermissions: return "its permissions cannot be kept: " + Reason(r.error);
    case NewFileStep::kWrite: return Reason(r.error);
    case NewFileStep::kSync: return "it cannot reach the disk: " + Reason(r.error);
    case NewFileStep::kName: return Reason(r.error);
  }
  return Reason(r.error);
}

}  // namespace

std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode) {
  NewFile file{.path = path, .mode = mode, .fill = [&](int fd) {
                 return posix::WriteAll(fd, bytes.data(), bytes.size());
               }};
  struct stat old {};
  if (mode == WriteMode::kCreateOrReplace && ::stat(path.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return Reason(EISDIR);
    if (!S_ISREG(old.st_mode)) return "it is not a regular file";
    file.path = ExistingTarget(path);
    file.replaced = &old;
  }
  return Explained(PutNewFile(file));
}

}  // namespace scn
