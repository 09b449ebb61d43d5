// scntool.exe: the command line comes as UTF-16 and goes to scntool as UTF-8.
#include "files/windows/program_arguments.h"
#include "scntool/scntool_program.h"

int wmain(int argc, wchar_t** argv) { return scn::windows::RunWithUtf8Arguments(argc, argv, scn::cli::RunScntool); }
