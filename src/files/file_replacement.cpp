#include "files/file_replacement.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include "files/file_access.h"
#include "files/path_form.h"
#include "files/new_file_place.h"
#include "files/pending_temporary.h"
#include "files/signals_held.h"

namespace scn {

namespace {

bool g_named_only = false;

constexpr std::size_t kLongestName = 255;
constexpr std::string_view kTemporaryMark = ".saving-";
constexpr std::size_t kSuffixLength = 6;
constexpr int kNameTries = 100;

// A temporary file's name that could not be linked, so a named temporary must be tried.
constexpr int kCannotLinkUnnamed = -1;

std::string NameOf(const std::string& path) {
  const auto separator = std::find_if(path.rbegin(), path.rend(), IsPathSeparator);
  return std::string(separator.base(), path.end());
}

// Random letters; where the system gives no randomness, a sequence of its own still differs
// from one try to the next (a name taken is tried again).
std::string RandomSuffix() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned counter = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&counter));
  unsigned noise[kSuffixLength] = {};
  try {
    std::random_device device;
    for (unsigned& n : noise) n = device();
  } catch (const std::exception&) {
    for (unsigned& n : noise) n = counter = counter * 1103515245u + 12345u;
  }
  std::string suffix;
  for (unsigned n : noise) suffix += kLetters[n % (sizeof kLetters - 1)];
  return suffix;
}

bool IsSuffix(std::string_view text) {
  if (text.size() != kSuffixLength) return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// A temporary of ours that no living save holds (each save keeps a lock on its own).
void RemoveStaleTemporaries(const TargetFolder& folder, const std::string& prefix) {
  for (const std::string& name : folder.Names()) {
    if (name.starts_with(prefix) && IsSuffix(std::string_view(name).substr(prefix.size())) &&
        IsStaleTemporary(folder, name))
      RemoveName(folder, name);
  }
}

// The new content before it has the target's name: unnamed, or named and hidden, removed again
// unless it became the target.
class Temporary {
 public:
  Temporary(const TargetFolder& folder, std::string prefix) : folder_(folder), prefix_(std::move(prefix)) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    file_.Close();
    if (!name_.empty()) {
      SignalsHeld held;
      RemoveName(folder_, name_);
      ClearPendingTemporary();
    }
  }
  const FileHandle& File() const { return file_; }

  int OpenUnnamed() { return CreateUnnamed(folder_, file_); }

  int OpenNamed() {
    for (int tries = 0; tries < kNameTries; ++tries) {
      const std::string name = prefix_ + RandomSuffix();
      SignalsHeld held;
      const int e = CreateNamed(folder_, name, file_);
      if (e == EEXIST) continue;
      if (e != 0) return e;
      Named(name);
      return 0;
    }
    return EEXIST;
  }

  // Gives the content the target's name; the old file, if any, goes in the same step.
  int Publish(const std::string& target_name, WriteMode mode) {
    SignalsHeld held;  // no handler runs between the link and the rename
    if (mode == WriteMode::kCreateOnly) return PublishNew(target_name);
    if (name_.empty()) {
      if (const int e = LinkUnnamed()) return e;
    }
    if (const int e = ReplaceName(folder_, file_, name_, target_name)) return e;
    Unnamed();
    return 0;
  }

 private:
  void Named(const std::string& name) {
    name_ = name;
    RegisterPendingTemporary(folder_, name_);
  }
  void Unnamed() {
    name_.clear();
    ClearPendingTemporary();
  }

  int LinkAs(const std::string& name) {
    const int e = NameUnnamed(folder_, file_, name);
    return e == EOPNOTSUPP ? kCannotLinkUnnamed : e;
  }

  int LinkUnnamed() {
    for (int tries = 0; tries < kNameTries; ++tries) {
      const std::string name = prefix_ + RandomSuffix();
      const int e = LinkAs(name);
      if (e == EEXIST) continue;
      if (e == 0) Named(name);
      return e;
    }
    return EEXIST;
  }

  int PublishNew(const std::string& target_name) {
    if (name_.empty()) return LinkAs(target_name);
    if (const int e = TakeFreeName(folder_, name_, target_name)) return e;
    Unnamed();
    return 0;
  }

  const TargetFolder& folder_;
  std::string prefix_;
  FileHandle file_;
  std::string name_;  // while it has a hidden name of its own
};

WriteFailure FillAndPublish(Temporary& temp, const NewFile& file, bool* cannot_link) {
  if (file.replaced != nullptr) {
    if (WriteFailure r = KeepLook(temp.File(), *file.replaced); r.Failed()) return r;
  }
  if (const int e = file.fill(temp.File())) return {WriteStep::kWrite, e};
  if (const int e = SyncFile(temp.File())) return {WriteStep::kSync, e};
  if (file.made) file.made(temp.File());
  const int e = temp.Publish(NameOf(file.path), file.mode);
  if (e == kCannotLinkUnnamed) *cannot_link = true;
  if (e == EEXIST && file.mode == WriteMode::kCreateOnly) return {WriteStep::kExists, e};
  if (e != 0) return {WriteStep::kName, e};
  return {};
}

}  // namespace

std::string TemporaryPrefix(const std::string& target_name) {
  const std::size_t room = kLongestName - 1 - kTemporaryMark.size() - kSuffixLength;
  return "." + target_name.substr(0, room) + std::string(kTemporaryMark);
}

void UseNamedTemporariesOnly(bool only_named) { g_named_only = only_named; }

WriteFailure PutNewFile(const NewFile& file) {
  const TargetFolder folder(file.path);
  if (folder.Error()) return {WriteStep::kFolder, folder.Error()};
  const std::string prefix = TemporaryPrefix(NameOf(file.path));
  RemoveStaleTemporaries(folder, prefix);
  FileSizeSignalIgnored keep_running;
  if (!g_named_only) {
    Temporary unnamed(folder, prefix);
    const int e = unnamed.OpenUnnamed();
    if (e != 0 && e != EOPNOTSUPP) return {WriteStep::kCreate, e};
    if (e == 0) {
      bool cannot_link = false;
      WriteFailure r = FillAndPublish(unnamed, file, &cannot_link);
      if (!cannot_link) {
        if (!r.Failed()) folder.Sync();
        return r;
      }
    }
  }
  Temporary named(folder, prefix);
  if (const int e = named.OpenNamed()) return {WriteStep::kCreate, e};
  bool cannot_link = false;
  WriteFailure r = FillAndPublish(named, file, &cannot_link);
  if (!r.Failed()) folder.Sync();
  return r;
}

}  // namespace scn
