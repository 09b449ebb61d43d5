#pragma once

namespace scn {

// The copies the page's storage kept of documents not saved at an earlier visit: the page
// puts each in the staging folder (N.bytes and N.path, the work file it belonged to); each is
// written beside its work file as NAME.save, as the terminal build keeps changes after a
// hang-up, and the user is told where (a notice shown at the first key wait).
void RestoreKeptCopies();

}  // namespace scn
