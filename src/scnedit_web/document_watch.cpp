/*
 * Compares the document with what the previous Look saw and calls the page only where something
 * differs. The title, unsaved mark and path travel in one call, the recovery copy in another, each
 * with its own test. Both tests read the members as the last look left them, so these are updated
 * only at the end.
 */
#include "scnedit_web/document_watch.h"

#include <emscripten.h>

#include "document/unsaved_copy.h"
#include "format/scenario_file.h"
#include "format/text/file_name_text.h"

// The page's side is in scnedit-page.js.
EM_JS(void, page_document, (const char* title, int unsaved, const char* path, const char* name), {
  Module.page.document(UTF8ToString(title), unsaved !== 0, UTF8ToString(path), UTF8ToString(name));
});
// slice copies the bytes out of the program's memory, so the page's copy outlives the vector they
// came from.
EM_JS(void, page_keep_copy, (const char* path, const std::uint8_t* bytes, int size), {
  Module.page.keepCopy(UTF8ToString(path), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, page_drop_copy, (), { Module.page.dropCopy(); });

namespace scn {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken.
std::string ShownFileName(const std::string& path) { return FileNameLine(path.substr(path.rfind('/') + 1)); }

std::string PageTitle(const ScenarioDocument& doc) {
  if (!doc.Loaded()) return "scnedit";
  return (doc.HasUnsavedChanges() ? "* " : "") + ShownFileName(doc.FileName()) + " - scnedit";
}

void DocumentWatch::Look(const ScenarioDocument& doc) {
  const std::string title = PageTitle(doc);
  const bool unsaved = doc.Loaded() && doc.HasUnsavedChanges();
  if (title != title_ || unsaved != unsaved_ || doc.FileName() != path_) {
    const std::string path = doc.Loaded() ? doc.FileName() : std::string();
    page_document(title.c_str(), unsaved ? 1 : 0, path.c_str(), ShownFileName(path).c_str());
  }
  std::vector<std::uint8_t> blocks = doc.Loaded() ? ScenarioBlocks(doc.Records()) : std::vector<std::uint8_t>{};
  // Besides a change of content or name, a document that was saved at the last look needs a new
  // copy, even with equal blocks, since the page holds none for it.
  if (unsaved && (blocks != blocks_ || doc.FileName() != path_ || !unsaved_)) {
    const std::vector<std::uint8_t> content = SavedFileContent(doc);
    page_keep_copy(doc.FileName().c_str(), content.data(), static_cast<int>(content.size()));
  } else if (!unsaved && unsaved_) {
    page_drop_copy();
  }
  title_ = title;
  unsaved_ = unsaved;
  path_ = doc.FileName();
  blocks_ = std::move(blocks);
}

}  // namespace scn
