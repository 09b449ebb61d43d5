#pragma once
#include "editors/app.h"

namespace scn {

// M in the box of a save that finds the work file changed by another program: their changes
// merged with the editor's, field by field (the base: the file as loaded or last saved). The
// result is one undoable step; the file now on disk becomes the one the next save checks against,
// so F9 then saves the merge over it. Where both changed a field their own ways the editor's value
// stays, and a box lists those fields first. Row 24 then says how many changes were taken.
void MergeFileOnDisk(App& app);

}  // namespace scn
