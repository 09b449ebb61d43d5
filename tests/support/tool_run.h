#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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

// A run's exit status and memory.
struct MeasuredRun {
  int status = -1;
  long peak_kib = 0;  // the child's largest resident set
};

// What one run of scntool with `args` inside `dir` peaked at, its output thrown away.
inline MeasuredRun MeasureTool(const TempDir& dir, const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.path().c_str()) != 0 || !std::freopen("/dev/null", "w", stdout) ||
        !std::freopen("/dev/null", "w", stderr))
      ::_exit(126);
    std::vector<char*> argv{const_cast<char*>("scntool")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(SCNTOOL_BINARY, argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

// Runs a bash script inside `dir` in which $SCNTOOL names the real scntool: for pipes and
// process substitution around it.
inline ToolRun RunToolScript(const TempDir& dir, const std::string& script) {
  return RunCommandIn(dir, "SCNTOOL=" + ShellQuoted(SCNTOOL_BINARY) + " bash -c " + ShellQuoted(script));
}

}  // namespace scn::test
