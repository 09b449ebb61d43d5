#pragma once
#include "editors/app.h"

namespace scn {

// The files the page was opened on (its launch queue: "Open with", a double-click on a .scn
// of an installed page) as the editor's file request: the newest one waits until the main
// menu takes it.
FileRequest PageFileRequest();

}  // namespace scn
