# The system calls beyond POSIX.1-2008 that files/posix/ and consoles/terminal/ use where the
# system has them, each with a POSIX fallback. They are found here, once, into one generated
# header (system_features.h); SCNEDIT_PORTABLE_POSIX=ON takes every fallback, so that a build on
# Linux runs the code a Mac or a BSD runs.
include(CheckSymbolExists)
include(CheckStructHasMember)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

option(SCNEDIT_PORTABLE_POSIX "Use only the POSIX.1-2008 ways of the file layer and the terminal" OFF)

set(CMAKE_REQUIRED_DEFINITIONS -D_GNU_SOURCE)
set(SYSTEM_FEATURES
  SCN_HAVE_O_TMPFILE SCN_HAVE_AT_EMPTY_PATH SCN_HAVE_PROC_SELF SCN_HAVE_RENAME_NOREPLACE
  SCN_HAVE_ST_MTIM SCN_HAVE_OFD_LOCKS SCN_HAVE_FALLOCATE_KEEP_SIZE SCN_HAVE_MADV_HUGEPAGE
  SCN_HAVE_PIPE2 SCN_HAVE_PPOLL SCN_HAVE_VERSION_SCRIPT SCN_HAVE_NO_UNDEFINED)
if(SCNEDIT_PORTABLE_POSIX OR EMSCRIPTEN OR WIN32)
  foreach(feature ${SYSTEM_FEATURES})
    set(${feature} OFF)
  endforeach()
  # The page's files in memory keep their times to the nanosecond; they have nothing else here.
  if(EMSCRIPTEN)
    set(SCN_HAVE_ST_MTIM ON)
  endif()
else()
  check_symbol_exists(O_TMPFILE fcntl.h SCN_HAVE_O_TMPFILE)
  check_symbol_exists(AT_EMPTY_PATH fcntl.h SCN_HAVE_AT_EMPTY_PATH)
  if(IS_DIRECTORY /proc/self/fd AND EXISTS /proc/self/exe)
    set(SCN_HAVE_PROC_SELF ON)
  else()
    set(SCN_HAVE_PROC_SELF OFF)
  endif()
  check_cxx_source_compiles("#include <cstdio>
    #include <fcntl.h>
    int main() { return renameat2(AT_FDCWD, \"a\", AT_FDCWD, \"b\", RENAME_NOREPLACE); }"
    SCN_HAVE_RENAME_NOREPLACE)
  check_struct_has_member("struct stat" st_mtim sys/stat.h SCN_HAVE_ST_MTIM LANGUAGE CXX)
  check_symbol_exists(F_OFD_SETLK fcntl.h SCN_HAVE_OFD_LOCKS)
  check_cxx_source_compiles("#include <fcntl.h>
    int main() { return fallocate(0, FALLOC_FL_KEEP_SIZE, 0, 1); }" SCN_HAVE_FALLOCATE_KEEP_SIZE)
  check_symbol_exists(MADV_HUGEPAGE sys/mman.h SCN_HAVE_MADV_HUGEPAGE)
  check_symbol_exists(pipe2 unistd.h SCN_HAVE_PIPE2)
  check_symbol_exists(ppoll poll.h SCN_HAVE_PPOLL)
  file(WRITE ${CMAKE_BINARY_DIR}/probe-exports.map "{ global: main; local: *; };\n")
  check_linker_flag(CXX "-Wl,--version-script=${CMAKE_BINARY_DIR}/probe-exports.map" SCN_HAVE_VERSION_SCRIPT)
  check_linker_flag(CXX "-Wl,--no-undefined" SCN_HAVE_NO_UNDEFINED)
endif()
# POSIX's own optional calls, which the portable build takes too.
if(EMSCRIPTEN OR WIN32)
  set(SCN_HAVE_POSIX_FALLOCATE OFF)  # the page's files in memory reserve nothing
else()
  check_symbol_exists(posix_fallocate fcntl.h SCN_HAVE_POSIX_FALLOCATE)
endif()
list(APPEND SYSTEM_FEATURES SCN_HAVE_POSIX_FALLOCATE)
unset(CMAKE_REQUIRED_DEFINITIONS)

foreach(feature ${SYSTEM_FEATURES})
  if(${feature})
    set(${feature} 1)
  else()
    set(${feature} 0)
  endif()
endforeach()
set(SYSTEM_FEATURES_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/src/files/posix/system_features.h.in ${SYSTEM_FEATURES_DIR}/system_features.h @ONLY)
