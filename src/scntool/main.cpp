// scntool: the scenario files of scnedit on the command line, as text, both ways.
#include "scntool/scntool_program.h"

int main(int argc, char** argv) { return scn::cli::RunScntool(argc, argv); }
