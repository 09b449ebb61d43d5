// fontconfig keeps its caches for the life of the process and never frees them; under the leak
// checker that is no fault of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
