#pragma once
#include <string>

namespace scn {

// The format reference in Markdown, written from the record tables: every block of the file,
// every record, every field's name, offset, width, range and meaning.
std::string FormatReference();

}  // namespace scn
