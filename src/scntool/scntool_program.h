#pragma once
#include <string_view>

namespace scn::cli {

// The whole of scntool: the words of its command line (UTF-8, the program's name first) to its
// exit status. main, or wmain on Windows, calls it.
int RunScntool(int argc, char** argv);

// A program's name without its folder and a ".exe" ending: "scntool-textconv" for
// "/usr/bin/scntool-textconv" and for "C:\Tools\scntool-textconv.exe".
std::string_view ProgramStem(std::string_view path);

}  // namespace scn::cli
