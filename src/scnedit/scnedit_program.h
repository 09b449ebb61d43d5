#pragma once

namespace scn {

// The whole of scnedit: the words of its command line (UTF-8, the program's name first) to its
// exit status, on the console of the system it is built for. main, or wmain on Windows, calls it.
int RunScnedit(int argc, char** argv);

}  // namespace scn
