/*
 * Writes the unsaved document, or other given content, to the first free name beside the work
 * file, trying numbered names in turn and reporting either the path or the last error.
 */
#include "document/unsaved_copy.h"

#include <cstdint>
#include <span>

#include "files/file_presence.h"
#include "files/safe_write.h"

namespace scn {

namespace {

constexpr int kMostCopies = 1000;

}  // namespace

UnsavedCopy KeepUnsavedChanges(const ScenarioDocument& doc) {
  if (!doc.HasUnsavedChanges()) return {};
  return KeepCopyBeside(doc.FileName(), SavedFileContent(doc));
}

UnsavedCopy KeepCopyBeside(const std::string& work_file, std::span<const std::uint8_t> content) {
  const std::string base = work_file + ".save";
  std::string last_error = "every name up to " + base + "." + std::to_string(kMostCopies - 1) + " is taken";
  for (int n = 0; n < kMostCopies; ++n) {
    const std::string path = n == 0 ? base : base + "." + std::to_string(n);
    if (NameTaken(path)) continue;
    // Another program may take the name after the check above; create-only mode then makes the
    // write fail, and the loop goes on to the next number.
    last_error = WriteFileSafely(path, content, WriteMode::kCreateOnly);
    if (last_error.empty()) return {path, {}};
    if (!NameTaken(path)) return {{}, last_error};  // not a race with another writer: give up
  }
  return {{}, last_error};
}

}  // namespace scn
