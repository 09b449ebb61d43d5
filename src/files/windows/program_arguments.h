#pragma once

namespace scn::windows {

// What wmain hands a Windows program's entry: its arguments as UTF-16. The program's own entry
// takes them as UTF-8, as main does elsewhere, with standard output, standard error and
// standard input in binary mode, so that no CR is added to JSON, CSV or a scenario, nor taken
// from one read from a pipe. Returns what `program` returns.
using ProgramEntry = int (*)(int argc, char** argv);
int RunWithUtf8Arguments(int argc, wchar_t** argv, ProgramEntry program);

}  // namespace scn::windows
