/*
 * Saves edited documents with SaveScenarioFile and compares the bytes on disk, the names in the
 * folder and the box shown with what is expected. Most tests build a LoadedFile, change the
 * records in memory, save, and check the result against the bytes first written. A save may write
 * a new file or write into the existing one, and the tests steer it by hard links and folder
 * permissions. Limits and write errors are set up inside a child process, so that they end with it
 * and do not reach later tests.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "editors/app.h"
#include "support/document_edits.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "files/in_place_write.h"
#include "files/scenario_io.h"
#include "main_menu/file_commands.h"
#include "support/box_text.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/loaded_document.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::Bytes;

// A scenario file in its own directory, loaded into an app as F8 would load it.
struct LoadedFile {
  // Writes the content to disk first and then loads it from there, so the document carries the
  // real path and the unit count that the loader worked out.
  LoadedFile(App& app, Bytes content, const std::string& name = "work.scn")
      : path(test::In(dir, name)), bytes(std::move(content)) {
    test::WriteFile(path, bytes);
    test::LoadDocument(app.doc, path);
  }
  // Must stay declared ahead of path: members are initialised in the order of declaration, and
  // path is built from this folder.
  test::TempDir dir;
  std::string path;
  // The content as first written, kept as the base from which the expected file is worked out.
  Bytes bytes;
};

std::string SavedBoxText(const TextScreen& s) { return test::FramedBoxText(s, 8); }

// A box's lines as one text, as the reader takes lines broken to fit.
std::string Unwrapped(std::string text) {
  // Each round replaces the first " | " with one space, so "a | b" becomes "a b", until none is
  // left. The comparison then does not depend on where the box broke its lines.
  for (std::size_t at; (at = text.find(" | ")) != std::string::npos;) text.replace(at, 3, " ");
  return text;
}

TEST(SaveScenarioFile, LoadThenSaveLeavesEveryByteAsItWas) {
  // Every byte random, more records present than announced, and a partial record's bytes after.
  ScriptedConsole console{key::Enter, key::Esc};
  App app(console);
  test::TempDir dir;
  // Ten units are announced, twelve are present and 30 bytes follow. The document holds only ten,
  // so the last 2 * 65 + 30 = 160 bytes can survive only if the save carries them over.
  const Bytes file = sample::RandomScenario(21, 10, 12, 30);
  test::WriteFile(test::In(dir, "random.scn"), file);
  {
    // The working folder is left again before the save, so the document's stored path has to lead
    // to the file by itself.
    test::ScopedCurrentDir here(dir.path());
    LoadDialog(app);
  }
  ASSERT_EQ(test::Records(app.doc).unit_count, 10);
  SaveScenarioFile(app);
  EXPECT_EQ(SavedBoxText(console.ScreenAtKey(1)), "Scenario saved. | Scenario successful saved.");
  EXPECT_EQ(test::ReadBytes(test::In(dir, "random.scn")), file);
  // A temporary file left behind by the save would show up here as a second name.
  EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"random.scn"}));
}

TEST(SaveScenarioFile, WritesTheBlocksInPlaceAndKeepsTheBytesPastThem) {
  ScriptedConsole console{key::Esc};
  App app(console);
  // Three units are announced and five are present with 7 bytes after them, so records 4 and 5
  // count as bytes past the units and must stay as they are on disk.
  LoadedFile work(app, sample::RandomScenario(22, 3, 5, 7));
  test::Records(app.doc).header.Set(header::DateYear, 45);
  test::Records(app.doc).Player(4).Set(player::Side, 1);
  test::Records(app.doc).map.At(45, 40).Set(hexcell::NameEntry, 0x1234);
  test::Records(app.doc).general_map.Set(generalmap::MadeBy, 0);
  test::Records(app.doc).Unit(3).Set(unit::Unknown64, 0xAA);
  test::Records(app.doc).Unit(4).Set(unit::Unknown0, 0xBB);  // a slot above UnitCount is not saved
  test::Records(app.doc).unit_count = 3;

  SaveScenarioFile(app);

  Bytes expected = work.bytes;
  // Words are stored low byte first: 0x1234 becomes 0x34 followed by 0x12.
  const auto word = [&](std::size_t at, unsigned v) {
    expected[at] = static_cast<std::uint8_t>(v);
    expected[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  // Places inside the blocks are written out as numbers, not taken from the field constants used
  // for the edits, so that a wrong field offset cannot confirm itself. Player 4 is the fourth
  // record of 97 bytes, so its Side is at 3 * 97 + 16 = 307 within the block.
  word(scnfile::kHeaderOffset + 12, 45);
  expected[scnfile::kPlayersOffset + 3 * 97 + 16] = 1;
  word(scnfile::CellOffset(45, 40) + 4, 0x1234);
  expected[scnfile::kGeneralMapOffset + 40] = 0;
  expected[scnfile::UnitOffset(3) + 64] = 0xAA;
  EXPECT_EQ(test::ReadBytes(work.path), expected);
}

// With a unit count of 0, the pattern put into slot 1 must not reach the file, and the four
// records already there must stay.
TEST(SaveScenarioFile, ADocumentWithoutUnitsWritesTheFixedBlocksOnly) {
  ScriptedConsole console{key::Esc};
  App app(console);
  LoadedFile work(app, sample::RandomScenario(23, 0, 4));
  test::Records(app.doc).Unit(1).bytes.fill(0x55);
  // Flipping all bits changes the byte whatever its random value was; a fixed value might happen
  // to equal it.
  test::Records(app.doc).header.bytes[0] ^= 0xFF;
  SaveScenarioFile(app);
  Bytes expected = work.bytes;
  expected[0] ^= 0xFF;
  EXPECT_EQ(test::ReadBytes(work.path), expected);
}

TEST(SaveScenarioFile, WithoutALoadedScenarioNothingIsTouched) {
  ScriptedConsole console{key::Esc};
  App app(console);
  LoadedFile work(app, sample::DemoScenario());
  test::SetLoaded(app.doc, false);
  // This edit would show up in the file if the save went ahead in spite of the cleared flag.
  test::Records(app.doc).header.bytes[0] = 0x99;
  SaveScenarioFile(app);
  EXPECT_EQ(SavedBoxText(console.ScreenAtKey(0)), "Save what ????. | You need to load something first.");
  EXPECT_EQ(test::ReadBytes(work.path), work.bytes);
}

TEST(SaveScenarioFile, ALinkedFileIsSavedIntoItsTargetAndKeepsItsPermissions) {
  ScriptedConsole console{key::Esc};
  App app(console);
  LoadedFile work(app, sample::DemoScenario(), "target.scn");
  ::chmod(work.path.c_str(), 0640);
  const std::string link = test::In(work.dir, "link.scn");
  // The target is a relative name, which the system resolves from the link's own folder and not
  // from the working folder.
  ASSERT_EQ(::symlink("target.scn", link.c_str()), 0);
  test::SetFileName(app.doc, link);
  test::Records(app.doc).header.Set(header::TurnsPerDay, 9);

  SaveScenarioFile(app);

  struct stat st {};
  // lstat looks at the link itself, where stat further down follows it. A save that renamed a new
  // file over the link's path would leave a regular file here and the target without the edit.
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(work.path.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(test::ReadBytes(work.path)[20], 9);
  EXPECT_EQ(test::NamesIn(work.dir), (std::set<std::string>{"link.scn", "target.scn"}));
}

// A temporary name made by adding to the file's own would be too long to create, so success shows
// that the save does not depend on one.
TEST(SaveScenarioFile, AFileWithTheLongestNameTheDiskAllowsIsSaved) {
  ScriptedConsole console{key::Esc};
  App app(console);
  const std::string name = std::string(251, 'n') + ".scn";  // 255 bytes: no room for a suffix
  LoadedFile work(app, sample::DemoScenario(), name);
  test::Records(app.doc).header.Set(header::TurnsPerDay, 7);
  SaveScenarioFile(app);
  EXPECT_EQ(SavedBoxText(console.ScreenAtKey(0)), "Scenario saved. | Scenario successful saved.");
  EXPECT_EQ(test::ReadBytes(work.path)[20], 7);
  EXPECT_EQ(test::NamesIn(work.dir), (std::set<std::string>{name}));
}

// What the user reads after a save that fails, run where `prepare` limits the process.
struct FailedSave {
  // One way for a save to fail, with the reason the box must give.
  const char* name;
  bool unprivileged;
  std::function<void(LoadedFile&)> prepare;  // in the test, before the save
  // A process keeps its lowered limit, so this runs in the child and not in the test itself.
  std::function<void()> limit;               // in the child, just before the save
  std::string reason;
};

TEST(SaveScenarioFile, AFailedSaveSaysWhyAndLeavesTheFileAsItWas) {
  // In the read-only case the folder is writable by all, so a new file could be put in the old
  // one's place; the refusal has to come from the file's own mode.
  const FailedSave cases[] = {
      {"the file is gone", false, [](LoadedFile& w) { ::unlink(w.path.c_str()); }, [] {},
       "The file no longer exists; no new file is made."},
      {"a directory now", false,
       [](LoadedFile& w) { ::unlink(w.path.c_str()), ::mkdir(w.path.c_str(), 0755); }, [] {},
       "The file cannot be opened for writing: it is a directory."},
      {"a read-only file", true,
       [](LoadedFile& w) {
         ::chmod(w.path.c_str(), 0444);
         ::chmod(w.dir.path().c_str(), 0777);
       },
       [] {}, "The file cannot be opened for writing: access is denied."},
      {"the disk is full", false, [](LoadedFile&) {},
       [] {
         // Limiting the file size makes the write fail without filling a disk. 12000 bytes hold
         // the 11350 of the fixed blocks and exactly ten units of 65, so the demo file does not
         // fit.
         const rlimit small{12000, 12000};
         ::setrlimit(RLIMIT_FSIZE, &small);
       },
       "The new file cannot be written: the file would grow larger than allowed."},
  };
  for (const FailedSave& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole console{key::Esc};
    App app(console);
    LoadedFile work(app, sample::DemoScenario());
    test::Records(app.doc).header.Set(header::DateYear, 99);
    c.prepare(work);
    // False both for the removed file and for the directory now in its place; neither has content
    // to compare.
    const bool existed = std::filesystem::is_regular_file(work.path);
    const Bytes before = existed ? test::ReadBytes(work.path) : Bytes{};
    // Listed after the preparation, so that only what the save itself adds or removes can make a
    // difference.
    const std::set<std::string> names = test::NamesIn(work.dir);

    const std::string shown = test::InChild(
        [&] {
          c.limit();
          SaveScenarioFile(app);
          return SavedBoxText(console.ScreenAtKey(0));
        },
        c.unprivileged);

    ::chmod(work.dir.path().c_str(), 0755);
    EXPECT_EQ(Unwrapped(shown), "Cannot save the scenario file " + work.path + " " + c.reason +
                                    " No file on disk was changed.");
    EXPECT_EQ(test::NamesIn(work.dir), names) << "no temporary file is left";
    if (existed) {
      EXPECT_EQ(test::ReadBytes(work.path), before);
    }
    EXPECT_EQ(test::Records(app.doc).header.Get(header::DateYear), 99u);
  }
}

TEST(SaveScenarioFile, AFileWrittenInPlaceThatCannotGrowPastItsLimitIsLeftAsItWas) {
  // The child must be a different user from the owner of the folder. The owner could create a new
  // file there, and the write in place would not be reached.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
  ScriptedConsole console{key::Esc};
  App app(console);
  LoadedFile work(app, sample::RandomScenario(32, 20, 20));
  ASSERT_EQ(::chmod(work.path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(work.dir.path().c_str(), 0755), 0);  // no new file: in place
  // Unit 20 starts at 11350 + 19 * 65 = 12585, beyond the limit of 12000, so this edit cannot be
  // written. The file must still be wholly unchanged afterwards, which means that room is checked
  // before the first byte is written.
  test::Records(app.doc).Unit(20).bytes.fill(0x11);
  const std::string shown = test::InChild(
      [&] {
        const rlimit small{12000, 12000};  // the units past it cannot be written
        ::setrlimit(RLIMIT_FSIZE, &small);
        SaveScenarioFile(app);
        return SavedBoxText(console.ScreenAtKey(0));
      },
      /*unprivileged=*/true);
  EXPECT_EQ(Unwrapped(shown), "Cannot save the scenario file " + work.path +
                                  " No room can be made for the new content: the file would grow larger than"
                                  " allowed. No file on disk was changed.");
  EXPECT_EQ(test::ReadBytes(work.path), work.bytes);
}

// Room was made, and still a write failed: the box says the file is damaged, the edits stay.
TEST(SaveScenarioFile, AWriteInPlaceThatFailsHalfWaySaysWhatTheFileHolds) {
  ScriptedConsole console{key::Esc};
  App app(console);
  LoadedFile work(app, sample::DemoScenario());
  // With a second name on the same file, a replacement would leave that other name on the old
  // content, so the save writes into the file itself.
  ASSERT_EQ(::link(work.path.c_str(), test::In(work.dir, "other.scn").c_str()), 0);  // in place
  test::Records(app.doc).header.bytes.fill(0x22);
  const std::string shown = test::InChild([&] {
    // The write error is arranged in the child and ends with it. Five bytes go through before EIO
    // is reported.
    TryInPlaceWritesAs({.fail_after = 5, .error = EIO});
    SaveScenarioFile(app);
    return SavedBoxText(console.ScreenAtKey(0));
  });
  EXPECT_EQ(Unwrapped(shown), "Cannot save the scenario file " + work.path +
                                  " The writing stopped half-way: the disk reported an error. The file holds part"
                                  " of the new content, and its old content is lost. Save again.");
  // Exactly the first five header bytes are new and the rest is old, which is the mixed content
  // that the box warns about.
  Bytes partly = work.bytes;
  std::fill_n(partly.begin(), 5, 0x22);
  EXPECT_EQ(test::ReadBytes(work.path), partly);
  EXPECT_TRUE(app.doc.HasUnsavedChanges());
}

}  // namespace
}  // namespace scn
