/*
 * Passes the arguments on; RunScnedit's result is the exit status.
 */
#include "scnedit/scnedit_program.h"

int main(int argc, char** argv) { return scn::RunScnedit(argc, argv); }
