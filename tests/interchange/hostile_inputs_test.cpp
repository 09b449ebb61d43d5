// Whatever a user feeds scntool, it answers "FILE: error: ..." with status 2: no crash, no file
// written or changed, and no byte of the input sent raw to the terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "support/tool_run.h"
#include "interchange/json/scenario_json.h"
#include "interchange/sheet/unit_sheet.h"
#include "support/sample_files.h"

namespace scn {
namespace {

using test::Bytes;
using test::In;

// Runs the tool once per table row in a fresh temporary directory and checks its status, its
// standard error and the files it leaves. WriteFixtures lays down good files first, then the row's
// own function adds the hostile one beside them. The regular files are read into a map before the
// run and again after it, and the two maps must be equal. The first reading has to come after the
// hostile file is made, or that file would itself count as written.
void WriteText(const test::TempDir& dir, const std::string& name, const std::string& text) {
  test::WriteFile(In(dir, name), Bytes(text.begin(), text.end()));
}

// The demo scenario, its dump and its unit sheet, the files every case starts from.
void WriteFixtures(const test::TempDir& dir) {
  // All three files come from the same bytes, so the sheet and the JSON fit DEMO.SCN and a refusal
  // is due to the hostile part of a case.
  const Bytes demo = sample::DemoScenario();
  test::WriteFile(In(dir, "DEMO.SCN"), demo);
  std::string error;
  WriteText(dir, "demo.json", DumpJson(*SplitScenario(demo, error)));
  WriteText(dir, "units.csv", UnitSheetCsv(*ReadUnitSheet(demo).sheet));
}

// The test reads times before lowering it, so 0 gives an empty text. The space is reserved at once
// because some cases ask for 100,000 parts.
std::string Repeated(const std::string& part, std::size_t times) {
  std::string out;
  out.reserve(part.size() * times);
  while (times-- > 0) out += part;
  return out;
}

const std::string kUnitHeader = "index,total_strength\r\n";

struct HostileCase {
  const char* what;
  std::function<void(const test::TempDir&)> make;  // the hostile file, beside the fixtures
  std::vector<std::string> args;
  // A piece of standard error, not the whole: it is searched for, so a row may leave out the file
  // name or the end of the line.
  std::string message;
};

TEST(HostileInputs, AreRefusedWithAClearMessageAndWriteNothing) {
  // The NUL cell passes its length, 6, because a string built from a bare literal would end at the
  // NUL. The index 18446744073709551616 is one more than 64 bits hold. Opening a FIFO for reading
  // normally waits for a writer, so the two pipe cases would hang if the tool simply opened them.
  const HostileCase cases[] = {
      {"JSON nested 100,000 deep", [](auto& d) { WriteText(d, "deep.json", Repeated("[", 100000) + Repeated("]", 100000)); },
       {"build", "deep.json", "-o", "out.scn"},
       "deep.json: error: (top level): values are nested more than 32 levels deep"},
      {"a record nested deep",
       [](auto& d) { WriteText(d, "deep.json", "{\"header\": " + Repeated("[", 100000) + Repeated("]", 100000) + "}"); },
       {"build", "deep.json", "-o", "out.scn"}, "deep.json: error: (top level): values are nested"},
      {"a NUL byte in a cell", [](auto& d) { WriteText(d, "nul.csv", kUnitHeader + std::string("1\0,5\r\n", 6)); },
       {"units", "DEMO.SCN", "--apply", "nul.csv"}, "nul.csv:2: error: column A (index): \"1\\x00\" is not a unit number"},
      {"10,000 columns", [](auto& d) { WriteText(d, "wide.csv", "index" + Repeated(",c", 10000) + "\r\n"); },
       {"units", "DEMO.SCN", "--apply", "wide.csv"}, "wide.csv:1: error: column B (c): no such column"},
      {"an index of 2^64", [](auto& d) { WriteText(d, "big.csv", kUnitHeader + "18446744073709551616,5\r\n"); },
       {"units", "DEMO.SCN", "--apply", "big.csv"}, "unit 18446744073709551616 does not exist"},
      {"a cell of a megabyte", [](auto& d) { WriteText(d, "long.csv", kUnitHeader + "1," + std::string(1 << 20, '7') + "\r\n"); },
       {"units", "DEMO.SCN", "--apply", "long.csv"}, "(total_strength): 7777777777777777777777777777777777777777... does not fit"},
      {"a directory", [](auto& d) { std::filesystem::create_directory(In(d, "folder")); }, {"dump", "folder"},
       "folder: error: cannot be read: it is a directory"},
      {"/dev/null", [](auto&) {}, {"diff", "/dev/null", "DEMO.SCN"}, "/dev/null: error: cannot be read: it is not a regular file"},
      {"a FIFO that no program writes to", [](auto& d) { ASSERT_EQ(::mkfifo(In(d, "pipe").c_str(), 0600), 0); },
       {"units", "pipe"}, "pipe: error: cannot be read: it is a pipe that no program writes to"},
      {"a sheet from a FIFO that no program writes to", [](auto& d) { ASSERT_EQ(::mkfifo(In(d, "pipe").c_str(), 0600), 0); },
       {"units", "DEMO.SCN", "--apply", "pipe"}, "pipe: error: cannot be read: it is a pipe that no program writes to"},
      {"a name that is no UTF-8", [](auto& d) { WriteText(d, "bad\xff\x1b.scn", "short"); }, {"map", "bad\xff\x1b.scn", "-o", "out.png"},
       "bad\\xff\\x1b.scn: error: is no scenario"},
      {"a name that reads backwards", [](auto& d) { WriteText(d, "x\xe2\x80\xaenacs.\xc2\x9b.scn", "short"); },
       {"dump", "x\xe2\x80\xaenacs.\xc2\x9b.scn"}, "x\\xe2\\x80\\xaenacs.\\xc2\\x9b.scn: error: is no scenario"},
      {"a name with the marks of both directions", [](auto& d) { WriteText(d, "x\xe2\x80\x8fy\xe2\x80\x8ez\xd8\x9c.scn", "short"); },
       {"dump", "x\xe2\x80\x8fy\xe2\x80\x8ez\xd8\x9c.scn"}, "x\\xe2\\x80\\x8fy\\xe2\\x80\\x8ez\\xd8\\x9c.scn: error: is no scenario"},
      {"a folder that does not exist", [](auto&) {}, {"dump", "DEMO.SCN", "-o", "none/out.json"},
       "none/out.json: error: not written: its folder cannot be opened"},
      {"dump over its input", [](auto&) {}, {"dump", "DEMO.SCN", "-o", "./DEMO.SCN"}, "./DEMO.SCN: error: is the input file"},
      {"build over its input", [](auto&) {}, {"build", "demo.json", "-o", "demo.json"}, "demo.json: error: is the input file"},
      {"units over its input", [](auto&) {}, {"units", "DEMO.SCN", "--json", "-o", "DEMO.SCN"}, "DEMO.SCN: error: is the input file"},
      {"apply over its sheet", [](auto&) {}, {"units", "DEMO.SCN", "--apply", "units.csv", "-o", "units.csv"},
       "units.csv: error: is the input file"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows reuse names such as "deep.json" and "pipe", and mkfifo fails on a name that exists, so
    // each row needs its own directory.
    test::TempDir dir;
    WriteFixtures(dir);
    c.make(dir);
    std::map<std::string, Bytes> before;
    // Reading the FIFO here would block the test itself, and a directory has no bytes to read, so
    // both are passed over.
    for (const std::string& name : test::NamesIn(dir))
      if (std::filesystem::is_regular_file(In(dir, name))) before[name] = test::ReadBytes(In(dir, name));
    const test::ToolRun run = test::RunTool(dir, c.args);
    EXPECT_EQ(run.status, 2);
    // The printed part is capped, since a failing tool may have echoed a megabyte.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 2000);
    EXPECT_LT(run.err.size(), 4096u) << "the input is echoed";
    // The cast matters where char is signed: 0xFF would be -1 there and pass for a control byte.
    // Bytes from 0x80 up are not judged here; the expected messages of the odd file names spell
    // out their escaped form.
    for (const char ch : run.err)
      EXPECT_FALSE((static_cast<unsigned char>(ch) < 0x20 && ch != '\n') || ch == 0x7F) << "a raw control byte";
    std::map<std::string, Bytes> after;
    for (const std::string& name : test::NamesIn(dir))
      if (std::filesystem::is_regular_file(In(dir, name))) after[name] = test::ReadBytes(In(dir, name));
    // Unequal when a file was changed, added or removed, as both names and bytes are compared.
    EXPECT_TRUE(after == before) << "a file was written";
  }
}

}  // namespace
}  // namespace scn
