#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "document/scenario_document.h"

namespace scn {

// What the page shows and keeps of the document: the title with the work file and an unsaved
// mark, whether closing the tab must ask first, and the document as a save would write it,
// which the page keeps in the browser's storage until it is saved.
class DocumentWatch {
 public:
  // Tells the page what changed since the last look.
  void Look(const ScenarioDocument& doc);

 private:
  std::string title_;
  bool unsaved_ = false;
  std::string path_;
  std::vector<std::uint8_t> blocks_;
};

// The page's title for a document: "* DEMO.SCN - scnedit" with unsaved changes.
std::string PageTitle(const ScenarioDocument& doc);

// A file's name (the last part of its path) as the page shows it, in the title and as the name
// of a download: the editor's cells of it, as UTF-8, so that no control or bidirectional
// character of it reaches the browser raw.
std::string ShownFileName(const std::string& path);

}  // namespace scn
