// Every command that only reads takes its scenario from a pipe or a FIFO as from the file itself:
// git show into process substitution, a FIFO written slowly, standard input.
#include <gtest/gtest.h>

#include "support/tool_run.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"

namespace scn {
namespace {

using test::Bytes;
using test::In;

// `text` with the messages' `name:` spelled FILE:, so that runs on differently named inputs compare.
std::string Named(std::string text, std::string name) {
  name += ':';
  for (std::size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), "FILE:");
  return text;
}

// One way to hand over the scenario: the word that names it on the command line, with the
// script lines that make it before the command runs.
struct Source {
  const char* what;
  std::string before;  // shell lines run first
  std::string word;    // the input as the command names it
  std::string name;    // how the messages spell it
};

// The demo in fifo/DEMO.SCN, written in two pieces with a pause between them, the writer
// already waiting for its reader when the command starts.
const std::string kSlowFifo =
    "mkdir -p fifo && mkfifo fifo/DEMO.SCN && "
    "( touch fifo/ready; exec >fifo/DEMO.SCN; head -c 5000 DEMO.SCN; sleep 0.3; tail -c +5001 DEMO.SCN ) & "
    "while [ ! -e fifo/ready ]; do sleep 0.01; done; sleep 0.1; ";

TEST(PipeInputs, EveryReadOnlyCommandReadsAPipeToItsEndAsItReadsTheFile) {
  const Source sources[] = {
      {"process substitution", "", "<(cat DEMO.SCN)", "/dev/fd/63"},
      {"a FIFO written slowly", kSlowFifo, "fifo/DEMO.SCN", "fifo/DEMO.SCN"},
      {"standard input", "", "- < <(cat DEMO.SCN)", "-"},
  };
  // Each command with {} where the scenario goes; OTHER.SCN differs from the demo.
  const std::vector<std::string> commands = {
      "dump {}", "diff {} OTHER.SCN", "diff OTHER.SCN {}", "check {}", "units {}", "units --json {}",
  };
  test::TempDir dir;
  const Bytes demo = sample::DemoScenario();
  test::WriteFile(In(dir, "DEMO.SCN"), demo);
  Bytes other = demo;
  other[scnfile::kUnitsOffset + 30] ^= 0x7F;
  test::WriteFile(In(dir, "OTHER.SCN"), other);
  for (const std::string& command : commands) {
    const auto with = [&](const std::string& word) {
      std::string line = command;
      return "$SCNTOOL " + line.replace(line.find("{}"), 2, word);
    };
    const test::ToolRun file = test::RunToolScript(dir, with("DEMO.SCN"));
    ASSERT_LT(file.status, 2) << command << ": " << file.err;
    for (const Source& source : sources) {
      SCOPED_TRACE(command + " from " + source.what);
      std::filesystem::remove_all(dir.path() / "fifo");
      const test::ToolRun piped = test::RunToolScript(dir, source.before + with(source.word));
      EXPECT_EQ(piped.status, file.status) << piped.err;
      EXPECT_EQ(Named(piped.out, source.name), Named(file.out, "DEMO.SCN"));
      EXPECT_EQ(Named(piped.err, source.name), Named(file.err, "DEMO.SCN"));
    }
  }
}

TEST(PipeInputs, TheMapIsDrawnFromAFifoAsFromTheFile) {
  test::TempDir dir;
  test::WriteFile(In(dir, "DEMO.SCN"), sample::DemoScenario());
  test::WriteFile(In(dir, sample::kDemoMapName), sample::DemoMap());
  const test::ToolRun file = test::RunToolScript(dir, "$SCNTOOL map --units DEMO.SCN -o file.png");
  ASSERT_EQ(file.status, 0) << file.err;
  const test::ToolRun piped = test::RunToolScript(dir, kSlowFifo + "$SCNTOOL map --units fifo/DEMO.SCN -o fifo.png");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.err, file.err);
  EXPECT_TRUE(test::ReadBytes(In(dir, "fifo.png")) == test::ReadBytes(In(dir, "file.png")));
}

}  // namespace
}  // namespace scn
