/*
 * Decides by an actual attempt to open the file for reading.
 */
#include "files/file_presence.h"

#include "files/file_access.h"

namespace scn {

bool Readable(const std::string& path) {
  FileHandle file;
  return OpenFile(path, OpenFor::kReading, file) == 0;
}

}  // namespace scn
