/*
 * Walks the numbered pairs in the staging folder, writes each copy beside its work file and tells
 * the page the id and path of those that succeeded. The folder is removed only after the walk,
 * which reads from it, and the notices follow, at most one for each outcome.
 */
#include "scnedit_web/kept_copies.h"

#include <emscripten.h>

#include <filesystem>
#include <string>
#include <vector>

#include "consoles/browser/page/page_events.h"
#include "document/unsaved_copy.h"
#include "files/file_input.h"

EM_JS(void, page_copy_restored, (int id, const char* path), {
  Module.page.copyRestored(id, UTF8ToString(path));
});

namespace scn {

namespace {

constexpr const char* kStaging = "/kept";

std::string ReadText(const std::string& path) {
  std::string why;
  const auto bytes = ReadWholeFile(path, why);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The work file's folder, made where it is missing: the folder it came from may not be open.
void MakeFolders(const std::string& work_file) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(work_file).parent_path(), ignored);
}

// Staged(3, ".path") gives /kept/3.path.
std::string Staged(int id, const char* part) {
  return std::string(kStaging) + "/" + std::to_string(id) + part;
}

}  // namespace

void RestoreKeptCopies() {
  std::vector<std::string> kept, failed;
  // The ids must run from 0 without a gap, because the first missing .path file ends the walk.
  for (int id = 0; std::filesystem::exists(Staged(id, ".path")); ++id) {
    const std::string work_file = ReadText(Staged(id, ".path"));
    const std::string bytes = ReadText(Staged(id, ".bytes"));
    MakeFolders(work_file);
    const UnsavedCopy copy = KeepCopyBeside(
        work_file, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (copy.path.empty()) {
      // Each failure adds two strings, the work file and then the reason, so the list is read in
      // pairs. The page is not told of this id.
      failed.push_back(work_file);
      failed.push_back(copy.error);
      continue;
    }
    kept.push_back(copy.path);
    page_copy_restored(id, copy.path.c_str());
  }
  std::error_code ignored;
  // With an error_code a failed removal does not throw, so the notices below are still posted.
  std::filesystem::remove_all(kStaging, ignored);
  if (!kept.empty()) PostNotice(PageNotice::kKeptFromLastVisit, kept);
  if (!failed.empty()) PostNotice(PageNotice::kCopyNotKept, failed);
}

}  // namespace scn
