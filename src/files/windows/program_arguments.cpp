/*
 * Puts the standard streams in binary mode, then hands the program its arguments as UTF-8 strings
 * that live here until it returns.
 */
#include "files/windows/program_arguments.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#include "files/windows/wide_text.h"

namespace scn::windows {

namespace {

void BinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
}

}  // namespace

int RunWithUtf8Arguments(int argc, wchar_t** argv, ProgramEntry program) {
  BinaryStandardStreams();
  std::vector<std::string> words;
  words.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) words.push_back(Utf8FromWide(argv[i]));
  std::vector<char*> pointers;
  // Taken only once `words` is full, since a string that moves may take its characters along.
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return program(argc, pointers.data());
}

}  // namespace scn::windows
