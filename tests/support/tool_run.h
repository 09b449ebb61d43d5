#pragma once
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "file_bytes.h"

namespace scn::test {

// What one run of scntool left: its exit status and what it wrote on its two streams.
struct ToolRun {
  int status = -1;
  std::string out, err;
};

inline std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadText(const std::string& path) {
  const Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Runs a shell command inside `dir`, standard input from /dev/null.
inline ToolRun RunCommandIn(const TempDir& dir, std::string command) {
  const std::string out = (dir.path() / ".tool-out").string(), err = (dir.path() / ".tool-err").string();
  command = "cd " + ShellQuoted(dir.path().string()) + " && " + command + " </dev/null >" + ShellQuoted(out) +
            " 2>" + ShellQuoted(err);
  const int raw = std::system(command.c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadText(out);
  run.err = ReadText(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// Runs `program` with `args` inside `dir`; `environment` ("NAME=value ...", already quoted) is
// set for that run alone.
inline ToolRun RunProgramIn(const TempDir& dir, const std::string& program, const std::vector<std::string>& args,
                            const std::string& environment = "") {
  std::string command = environment + " " + ShellQuoted(program);
  for (const std::string& a : args) command += " " + ShellQuoted(a);
  return RunCommandIn(dir, command);
}

// Runs the real scntool in the same way.
inline ToolRun RunTool(const TempDir& dir, const std::vector<std::string>& args, const std::string& environment = "") {
  return RunProgramIn(dir, SCNTOOL_BINARY, args, environment);
}

// Runs a bash script inside `dir` in which $SCNTOOL names the real scntool: for pipes and
// process substitution around it.
inline ToolRun RunToolScript(const TempDir& dir, const std::string& script) {
  return RunCommandIn(dir, "SCNTOOL=" + ShellQuoted(SCNTOOL_BINARY) + " bash -c " + ShellQuoted(script));
}

}  // namespace scn::test
