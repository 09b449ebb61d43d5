// Every program that writes over a scenario makes the same choices: the editor's F9, scntool
// units --apply in place and with -o, and scntool build -o, each run as the user nobody (for
// whom folders, owners and permission bits count) over the same prepared files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/document_edits.h"
#include "support/box_text.h"
#include "support/child_process.h"
#include "support/loaded_document.h"
#include "support/tool_run.h"
#include "editors/app.h"
#include "interchange/json/scenario_json.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "main_menu/file_commands.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::Bytes;
using test::In;

enum class Writer { kSave, kApplyInPlace, kApplyToOther, kBuild };
constexpr Writer kWriters[] = {Writer::kSave, Writer::kApplyInPlace, Writer::kApplyToOther, Writer::kBuild};
const char* NameOf(Writer w) {
  switch (w) {
    case Writer::kSave: return "F9";
    case Writer::kApplyInPlace: return "units --apply";
    case Writer::kApplyToOther: return "units --apply -o";
    case Writer::kBuild: return "build -o";
  }
  return "";
}
bool WritesAnotherFile(Writer w) { return w == Writer::kApplyToOther || w == Writer::kBuild; }

enum class Outcome { kRenamed, kInPlace, kRefused, kMade };
enum class PathKind { kFile, kLinkToFile, kLinkToNothing };

// The file written over ("work.scn", or the target "target.scn" of the link "work.scn"), as
// prepared by root before a writer runs as nobody.
struct Place {
  const char* name;
  mode_t folder_mode;  // the folder belongs to root
  uid_t owner;
  gid_t group;
  mode_t file_mode;
  bool second_name;  // "other.scn" is another name of the file
  PathKind path;
  Outcome outcome;            // for every writer...
  Outcome another_file_outcome;  // ... except those writing from another file (apply -o, build)
  std::string reason;         // of a refusal, as both programs word it
};

constexpr uid_t kNobody = test::kNobody;

const Place kPlaces[] = {
    {"a file of one's own", 0777, kNobody, kNobody, 0644, false, PathKind::kFile, Outcome::kRenamed, Outcome::kRenamed, ""},
    {"a file with a second name", 0777, kNobody, kNobody, 0644, true, PathKind::kFile, Outcome::kInPlace,
     Outcome::kInPlace, ""},
    {"a folder that takes no new file", 0755, kNobody, kNobody, 0644, false, PathKind::kFile, Outcome::kInPlace,
     Outcome::kInPlace, ""},
    {"another user's writable file", 0777, 0, 0, 0666, false, PathKind::kFile, Outcome::kInPlace, Outcome::kInPlace, ""},
    {"a group the user is not in", 0777, kNobody, 0, 0664, false, PathKind::kFile, Outcome::kInPlace, Outcome::kInPlace,
     ""},
    {"a read-only file", 0777, kNobody, kNobody, 0444, false, PathKind::kFile, Outcome::kRefused, Outcome::kRefused,
     "the file cannot be opened for writing: access is denied"},
    {"another user's file", 0777, 0, 0, 0644, false, PathKind::kFile, Outcome::kRefused, Outcome::kRefused,
     "the file cannot be opened for writing: access is denied"},
    {"a link to a file", 0777, kNobody, kNobody, 0644, false, PathKind::kLinkToFile, Outcome::kRenamed,
     Outcome::kRenamed, ""},
    {"a link to no file yet", 0777, kNobody, kNobody, 0644, false, PathKind::kLinkToNothing, Outcome::kRefused,
     Outcome::kMade, "the file no longer exists; no new file is made"},
};

struct FileState {
  bool exists = false;
  ino_t inode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  nlink_t links = 0;
  mode_t mode = 0;
};

FileState StateOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, st.st_ino, st.st_uid, st.st_gid, st.st_nlink, st.st_mode & 07777};
}

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The scenario before (the demo) and after the edit every writer makes: unit 1's strength.
const Bytes& Before() {
  static const Bytes demo = sample::DemoScenario();
  return demo;
}
const Bytes& After() {
  static const Bytes edited = [] {
    Bytes b = Before();
    b.at(scnfile::UnitOffset(1) + unit::TotalStrength.offset) = 5;
    return b;
  }();
  return edited;
}

class Workspace {
 public:
  explicit Workspace(const Place& place) : place_(place) {
    test::WriteFile(In(dir_, "input.scn"), Before());
    const std::string sheet = "index,total_strength\r\n1,5\r\n";
    test::WriteFile(In(dir_, "edit.csv"), Bytes(sheet.begin(), sheet.end()));
    std::string error;
    const std::string json = DumpJson(*SplitScenario(After(), error));
    test::WriteFile(In(dir_, "new.json"), Bytes(json.begin(), json.end()));
    test::WriteFile(File(), Before());
    EXPECT_EQ(::chown(File().c_str(), place.owner, place.group), 0);
    EXPECT_EQ(::chmod(File().c_str(), place.file_mode), 0);
    if (place.second_name) {
      EXPECT_EQ(::link(File().c_str(), Other().c_str()), 0);
    }
    if (place.path != PathKind::kFile) {
      EXPECT_EQ(::symlink("target.scn", Work().c_str()), 0);
    }
  }
  ~Workspace() { ::chmod(dir_.path().c_str(), 0755); }

  std::string Work() const { return In(dir_, "work.scn"); }  // the name the writer is given
  std::string File() const { return In(dir_, place_.path == PathKind::kFile ? "work.scn" : "target.scn"); }
  std::string Other() const { return In(dir_, "other.scn"); }
  const test::TempDir& Dir() const { return dir_; }

  // The last steps before the writer runs, once anything to be loaded is loaded.
  void Close() {
    if (place_.path == PathKind::kLinkToNothing) ::unlink(File().c_str());
    ASSERT_EQ(::chmod(dir_.path().c_str(), place_.folder_mode), 0);
    before_ = StateOf(File());
    names_ = test::NamesIn(dir_);
  }
  const FileState& StateBefore() const { return before_; }
  const std::set<std::string>& NamesBefore() const { return names_; }

 private:
  const Place& place_;
  test::TempDir dir_;
  FileState before_;
  std::set<std::string> names_;
};

struct WriterRun {
  bool written;
  std::string message;  // a refusal as the program tells it
};

// A box's lines as one text, as the reader takes lines broken to fit.
std::string Unwrapped(std::string text) {
  for (std::size_t at; (at = text.find(" | ")) != std::string::npos;) text.replace(at, 3, " ");
  return text;
}

// F9 over the loaded work file, as nobody; the box it shows.
WriterRun SaveAsNobody(Workspace& w) {
  ScriptedConsole console{key::Esc};
  App app(console);
  test::LoadDocument(app.doc, w.Work());
  test::Records(app.doc).Unit(1).Set(unit::TotalStrength, 5);
  w.Close();
  const std::string shown = test::InChild(
      [&] {
        SaveScenarioFile(app);
        return test::FramedBoxText(console.ScreenAtKey(0), 8);
      },
      /*unprivileged=*/true);
  if (shown == "Scenario saved. | Scenario successful saved.") return {true, ""};
  return {false, Unwrapped(shown)};
}

WriterRun ToolAsNobody(Workspace& w, Writer writer) {
  w.Close();
  std::vector<std::string> args;
  switch (writer) {
    case Writer::kApplyInPlace: args = {"units", w.Work(), "--apply", "edit.csv"}; break;
    case Writer::kApplyToOther: args = {"units", "input.scn", "--apply", "edit.csv", "-o", w.Work()}; break;
    default: args = {"build", "new.json", "-o", w.Work()}; break;
  }
  std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups " + test::ShellQuoted(SCNTOOL_BINARY);
  for (const std::string& a : args) command += " " + test::ShellQuoted(a);
  const test::ToolRun run = test::RunCommandIn(w.Dir(), command);
  if (run.status == 0) return {true, ""};
  return {false, run.err};
}

// What each program says of a refusal with `reason`.
std::string Refusal(Writer writer, const std::string& path, std::string reason) {
  if (writer != Writer::kSave) return path + ": error: not written: " + reason + "\n";
  reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  return "Cannot save the scenario file " + path + " " + reason + ". No file on disk was changed.";
}

TEST(FileWriters, AllWritersMakeTheSameChoicesAsAnUnprivilegedUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users and run as nobody";
  for (const Place& place : kPlaces) {
    for (const Writer writer : kWriters) {
      SCOPED_TRACE(std::string(place.name) + ", " + NameOf(writer));
      Workspace w(place);
      const WriterRun run = writer == Writer::kSave ? SaveAsNobody(w) : ToolAsNobody(w, writer);
      const Outcome outcome = WritesAnotherFile(writer) ? place.another_file_outcome : place.outcome;
      const FileState before = w.StateBefore(), after = StateOf(w.File());
      std::set<std::string> names = w.NamesBefore();
      if (outcome == Outcome::kRefused) {
        EXPECT_FALSE(run.written);
        EXPECT_EQ(run.message, Refusal(writer, w.Work(), place.reason));
        EXPECT_EQ(after.exists, before.exists);
        if (before.exists) {
          EXPECT_TRUE(test::ReadBytes(w.File()) == Before());
        }
      } else {
        EXPECT_TRUE(run.written) << run.message;
        EXPECT_TRUE(test::ReadBytes(w.File()) == After());
      }
      if (outcome == Outcome::kRenamed || outcome == Outcome::kInPlace) {
        EXPECT_EQ(after.inode == before.inode, outcome == Outcome::kInPlace);
        EXPECT_EQ(after.owner, before.owner);
        EXPECT_EQ(after.group, before.group);
        EXPECT_EQ(after.links, before.links);
        EXPECT_EQ(after.mode, before.mode);
      }
      if (outcome == Outcome::kMade) {
        EXPECT_EQ(after.owner, kNobody);
        names.insert("target.scn");
      }
      if (place.second_name) {
        EXPECT_TRUE(test::ReadBytes(w.Other()) == test::ReadBytes(w.File())) << "the other name shows the same";
      }
      if (place.path != PathKind::kFile) {
        EXPECT_TRUE(IsLink(w.Work())) << "the link stays a link";
      }
      EXPECT_EQ(test::NamesIn(w.Dir()), names) << "no temporary file is left";
    }
  }
}

}  // namespace
}  // namespace scn
