/*
 * Changes scenario documents and checks that undo and redo give back the exact records, unit count
 * and tail, and that the history keeps within its limits. Most tests load a document of random
 * bytes, copy its image, change it through EditRecord, EditRecords or the EditDocument helper, and
 * compare images after each Undo and Redo. The sequence test instead starts from an empty document
 * and follows a table of actions, checking two fields, the step counts and the step names. Random
 * seeds are fixed, so a failure repeats with the same data.
 */
#include "document/edit_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "document/document_image.h"
#include "support/document_edits.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "format/unit_position_repair.h"
#include "editors/units/bulk_rules.h"

namespace scn {
namespace {

using test::EditDocument;
using test::UnitsInUse;

using Image = std::vector<std::uint8_t>;

// Returns a copy, so later edits leave it as it was. It is built from the records alone; tests
// that change the tail have to compare that separately.
Image ImageOf(const ScenarioDocument& doc) {
  Image image(kDocumentImageSize);
  CopyDocumentImage(doc.Records(), DocumentImage{image.data(), kDocumentImageSize});
  return image;
}

// A document of 400 units with every byte drawn at random, loaded as a load does.
std::unique_ptr<ScenarioDocument> RandomDocument(std::uint32_t seed) {
  // The same seed must give the same bytes: one test below builds its document a second time to
  // learn the loaded value. Failure throws because gtest's ASSERT macros cannot be used in a
  // function that returns a value.
  ParseResult parsed = ParseScenario(sample::RandomScenario(seed, kMaxUnits, kMaxUnits));
  if (!parsed.scenario) throw std::runtime_error(parsed.error);
  auto doc = std::make_unique<ScenarioDocument>();
  test::HoldScenario(*doc, parsed.scenario->image);
  test::SetLoaded(*doc);
  return doc;
}

// ---- sequences of steps ----

// One action and what the document holds after it: the experience level of unit 12 (a field
// store), the bars of every unit (a 400-unit tool run), and the steps there are to undo and redo.
struct Action {
  enum Kind { kStore, kTool, kUndo, kRedo, kLoad } kind;
  unsigned value;  // the value a store or a tool run writes
  // Expected after the action even when it changes nothing, so that an undo with no step left is
  // checked as closely as one that works.
  unsigned level, bars;
  std::size_t undoable, redoable;
  const char* step = "";  // the step an undo or redo names; "" when it does nothing
};

// The actions run in order on one document, so each expectation builds on the actions before it.
struct Sequence {
  const char* name;
  std::vector<Action> actions;
};

// Differs from the 5 stored before the load and from the 0 of an empty document, so the level
// shows whether an undo reached back past the load.
constexpr unsigned kLoadedLevel = 7;

// Clears `named` first, so a store, tool run or load does not carry over the name from an earlier
// undo. An undo or redo with nothing to do leaves it empty too.
void Perform(ScenarioDocument& doc, const Action& a, std::optional<std::string>& named) {
  named.reset();
  switch (a.kind) {
    case Action::kStore: {
      // The change is made on a copy and handed over as bytes; writing into the document directly
      // would leave EditRecord no old bytes to compare with. Units are numbered from 1 and records
      // from 0, so unit 12 is record 11.
      UnitRecord unit = test::Records(doc).Unit(12);
      unit.Set(unit::ExperienceLevel, a.value);
      doc.EditRecord({BlockId::kUnits, 11}, unit.bytes, "Unit 12: Experince level");
      break;
    }
    case Action::kTool: {
      // All units go back in a single EditRecords call, which is what makes a run over 400 units
      // one step to undo.
      std::vector<UnitRecord> units(test::Records(doc).units.begin(), test::Records(doc).units.end());
      for (UnitRecord& u : units) u.Set(unit::ExperienceBar, a.value);
      doc.EditRecords({BlockId::kUnits, 0}, BytesOf(units.data(), units.size()), "Bars: 400 units");
      break;
    }
    case Action::kUndo: named = doc.Undo(); break;
    case Action::kRedo: named = doc.Redo(); break;
    case Action::kLoad: {
      ScenarioImage image;
      image.units.resize(kMaxUnits);
      image.units[11].Set(unit::ExperienceLevel, kLoadedLevel);
      test::HoldScenario(doc, image);
      break;
    }
  }
}

TEST(EditHistory, SequencesOfStepsUndoAndRedoGiveTheBytesOfEachMoment) {
  using A = Action;
  // The numbers are value, level, bars, undoable and redoable. In the first sequence, stores of 5
  // and 9 leave two steps; one undo gives level 5 with one step each way, the next gives level 0
  // with none to undo and two to redo. The third undo finds nothing, so the state stays and no
  // name is given.
  const Sequence sequences[] = {
      {"stores undone and redone",
       {{A::kStore, 5, 5, 0, 1, 0}, {A::kStore, 9, 9, 0, 2, 0},
        {A::kUndo, 0, 5, 0, 1, 1, "Unit 12: Experince level"}, {A::kUndo, 0, 0, 0, 0, 2, "Unit 12: Experince level"},
        {A::kUndo, 0, 0, 0, 0, 2}, {A::kRedo, 0, 5, 0, 1, 1, "Unit 12: Experince level"},
        {A::kRedo, 0, 9, 0, 2, 0, "Unit 12: Experince level"}, {A::kRedo, 0, 9, 0, 2, 0}}},
      {"a new step after an undo drops what was undone",
       {{A::kStore, 5, 5, 0, 1, 0}, {A::kStore, 9, 9, 0, 2, 0}, {A::kUndo, 0, 5, 0, 1, 1, "Unit 12: Experince level"},
        {A::kStore, 3, 3, 0, 2, 0}, {A::kRedo, 0, 3, 0, 2, 0},
        {A::kUndo, 0, 5, 0, 1, 1, "Unit 12: Experince level"}, {A::kUndo, 0, 0, 0, 0, 2, "Unit 12: Experince level"}}},
      {"tool runs between stores",
       {{A::kTool, 4, 0, 4, 1, 0}, {A::kStore, 8, 8, 4, 2, 0}, {A::kTool, 6, 8, 6, 3, 0},
        {A::kUndo, 0, 8, 4, 2, 1, "Bars: 400 units"}, {A::kUndo, 0, 0, 4, 1, 2, "Unit 12: Experince level"},
        {A::kUndo, 0, 0, 0, 0, 3, "Bars: 400 units"}, {A::kRedo, 0, 0, 4, 1, 2, "Bars: 400 units"},
        {A::kRedo, 0, 8, 4, 2, 1, "Unit 12: Experince level"}, {A::kRedo, 0, 8, 6, 3, 0, "Bars: 400 units"}}},
      {"storing the value already there is no step",
       {{A::kStore, 0, 0, 0, 0, 0}, {A::kTool, 0, 0, 0, 0, 0}, {A::kUndo, 0, 0, 0, 0, 0}}},
      {"a load clears the history",
       {{A::kStore, 5, 5, 0, 1, 0}, {A::kTool, 2, 5, 2, 2, 0}, {A::kUndo, 0, 5, 0, 1, 1, "Bars: 400 units"},
        {A::kLoad, 0, kLoadedLevel, 0, 0, 0}, {A::kUndo, 0, kLoadedLevel, 0, 0, 0},
        {A::kRedo, 0, kLoadedLevel, 0, 0, 0}, {A::kStore, 1, 1, 0, 1, 0},
        {A::kUndo, 0, kLoadedLevel, 0, 0, 1, "Unit 12: Experince level"}}},
  };
  for (const Sequence& s : sequences) {
    // A new document starts with level and bars at 0, which the tables count on for the state
    // before the first step.
    auto doc = std::make_unique<ScenarioDocument>();
    std::optional<std::string> named;
    for (std::size_t i = 0; i < s.actions.size(); ++i) {
      const Action& a = s.actions[i];
      Perform(*doc, a, named);
      const std::string where = std::string(s.name) + ", action " + std::to_string(i + 1);
      EXPECT_EQ(doc->Unit(12).Get(unit::ExperienceLevel), a.level) << where;
      // ASSERT stops at the first wrong unit instead of reporting up to 400 of them.
      for (const UnitRecord& u : test::Records(*doc).units) ASSERT_EQ(u.Get(unit::ExperienceBar), a.bars) << where;
      EXPECT_EQ(doc->History().UndoableSteps(), a.undoable) << where;
      EXPECT_EQ(doc->History().RedoableSteps(), a.redoable) << where;
      EXPECT_EQ(named.value_or(""), a.step) << where;
    }
  }
}

// ---- every kind of step, byte for byte ----

struct StepKind {
  // The change runs twice on a document, as a first step and then under this name. A new kind must
  // alter some byte on both runs, or the comparison of before and after fails.
  const char* name;
  std::function<void(ScenarioRecords&)> change;
};

TEST(EditHistory, EveryUndoGivesBackTheBytesFromBeforeItsStepExactly) {
  std::mt19937 generator(11);
  // Each change gives other bytes every time it runs (`round` counts the runs).
  unsigned round = 0;
  // Changes made with XOR return to the loaded bytes on their second run. That is enough, because
  // they still differ from the bytes just before that run.
  const StepKind kinds[] = {
      {"a unit word", [&](ScenarioRecords& d) { d.Unit(400).Set(unit::ExperienceLevel, 0xBE00 + ++round); }},
      {"a header byte", [](ScenarioRecords& d) { d.header.Set(header::DateDay, d.header.Get(header::DateDay) ^ 0xFF); }},
      {"a player word", [&](ScenarioRecords& d) { d.Player(4).Set(player::AiBucket, 1234 + ++round); }},
      {"a hex form F10", [](ScenarioRecords& d) {
         HexCell& c = d.map.At(45, 40);
         // No whole number equals 31 or 1 minus itself, as both are odd, so these two fields
         // change on every run whatever the random start.
         c.Set(hexcell::OwnershipCountry, 31 - c.Get(hexcell::OwnershipCountry));
         c.Set(hexcell::DeploymentPlayer3, 1 - c.Get(hexcell::DeploymentPlayer3));
       }},
      {"the map file name", [](ScenarioRecords& d) {
         std::uint8_t* name = d.general_map.Ptr(generalmap::MapFileName);
         for (int i = 0; i < 20; ++i) ++name[i];
       }},
      {"global unit editing", [&](ScenarioRecords& d) {
         // Strength and bar are set alike in all units first, so the settings applied next start
         // from known values rather than the random ones.
         for (UnitRecord& u : d.units) {
           u.Set(unit::CurrentStrength, 10);
           u.Set(unit::ExperienceBar, 0);
         }
         const auto r = static_cast<std::uint8_t>(++round);
         ApplyGlobalSettings(UnitsInUse(d), {{{100, r, 3, 12}, {200, 2, r, 13}, {300, 3, 5, 14}, {400, 4, 6, 15}}});
       }},
      {"fit experience", [&](ScenarioRecords& d) { FitExperience(UnitsInUse(d), generator); }},
      {"switch unit codes", [&](ScenarioRecords& d) {
         // Taking the code from unit 1 gives the switch a code that is in use, and the target
         // grows with `round`, so the second run does not switch to the code the first one did.
         const auto to = static_cast<std::uint16_t>(900 + ++round);
         SwitchCodes(UnitsInUse(d), {static_cast<std::uint16_t>(d.Unit(1).Get(unit::UnitCode)), to, 0, 12, to});
       }},
      {"the position repair", [&](ScenarioRecords& d) {
         ++round;
         // Fresh positions and deployment values are set before the repair, so it works on
         // different input on each run.
         for (UnitRecord& u : d.units) {
           u.Set(unit::HexPositionX, 60 + round);
           u.Set(unit::UnitDeployed, round % 3);
           RepairUnitPosition(u);
         }
       }},
      {"the first and the last byte", [](ScenarioRecords& d) {
         // The two ends of the image, where an off-by-one in finding or restoring changed bytes
         // would show.
         DocumentByte(d, 0) ^= 1;
         DocumentByte(d, kDocumentImageSize - 1) ^= 0x80;
       }},
      {"every byte", [](ScenarioRecords& d) {
         for (std::size_t i = 0; i < kDocumentImageSize; ++i) DocumentByte(d, i) ^= 0x5A;
       }},
  };
  for (const StepKind& kind : kinds) {
    auto doc = RandomDocument(3);
    EditDocument(*doc, kind.change, "first");  // a first step of the same kind, so that undo works over earlier steps
    const Image before = ImageOf(*doc);
    ASSERT_TRUE(EditDocument(*doc, kind.change, kind.name)) << kind.name;
    const Image after = ImageOf(*doc);
    ASSERT_NE(before, after) << kind.name;

    EXPECT_EQ(doc->Undo(), kind.name);
    EXPECT_EQ(ImageOf(*doc), before) << kind.name << ": undone";
    EXPECT_EQ(doc->Redo(), kind.name);
    EXPECT_EQ(ImageOf(*doc), after) << kind.name << ": redone";
    // Undoing once more checks that the redo left the step able to go back again, not just
    // forward.
    doc->Undo();
    EXPECT_EQ(ImageOf(*doc), before) << kind.name << ": undone again";
    EXPECT_EQ(test::Records(*doc).unit_count, kMaxUnits);
  }
}

// An editor's edit of one record goes through the document: one step of that record's bytes,
// found without the whole image, which undo and redo give back exactly, and after which the
// history goes on from the edited bytes.
TEST(EditHistory, AnEditOfARecordIsOneStepThatUndoAndRedoGiveBack) {
  // The header and general map, and the first and last record of the blocks that hold several, so
  // the offsets at both ends of a block are tried.
  const RecordPlace records[] = {
      {BlockId::kHeader, 0}, {BlockId::kPlayers, 0},   {BlockId::kPlayers, 3},
      {BlockId::kMap, 0},    {BlockId::kMap, Block(BlockId::kMap).count - 1},
      {BlockId::kGeneralMap, 0}, {BlockId::kUnits, 0}, {BlockId::kUnits, kMaxUnits - 1}};
  for (const RecordPlace& which : records) {
    const std::string name = std::to_string(static_cast<int>(which.block)) + "/" + std::to_string(which.index);
    auto doc = RandomDocument(5);
    EditDocument(*doc, [](ScenarioRecords& d) { DocumentByte(d, 0) ^= 1; }, "earlier");  // a step elsewhere
    const Image before = ImageOf(*doc);
    const auto held = RecordBytes(doc->Records(), which.block, which.index);
    std::vector<std::uint8_t> edited(held.begin(), held.end());
    // Changes bytes 0, 3, 6 and so on, which leaves gaps of two untouched bytes inside the step.
    // XOR with a nonzero value makes sure each chosen byte differs.
    for (std::size_t i = 0; i < edited.size(); i += 3) edited[i] ^= 0x5A;

    // Storing the bytes already held must return false and add no step; the count at the end of
    // the loop would show one too many.
    EXPECT_FALSE(doc->EditRecord(which, held, "unchanged")) << name;
    ASSERT_TRUE(doc->EditRecord(which, edited, "edit")) << name;
    const Image after = ImageOf(*doc);
    const auto now = RecordBytes(doc->Records(), which.block, which.index);
    EXPECT_TRUE(std::equal(now.begin(), now.end(), edited.begin(), edited.end())) << name;
    EditDocument(*doc, [](ScenarioRecords& d) { DocumentByte(d, kDocumentImageSize - 1) ^= 0x80; }, "later");

    EXPECT_EQ(doc->Undo(), "later");
    EXPECT_EQ(ImageOf(*doc), after) << name << ": the later step undone";
    EXPECT_EQ(doc->Undo(), "edit");
    EXPECT_EQ(ImageOf(*doc), before) << name << ": the edit undone";
    EXPECT_EQ(doc->Redo(), "edit");
    EXPECT_EQ(ImageOf(*doc), after) << name << ": the edit redone";
    // Of the steps earlier, edit and later, two were undone and one redone, so earlier and edit
    // remain.
    EXPECT_EQ(doc->History().UndoableSteps(), 2u) << name;
  }
}

// Records of one block, whole, are what an edit of records takes; anything else is a fault of
// the program and changes nothing.
TEST(EditHistory, AnEditOfRecordsIsWholeRecordsOfOneBlock) {
  struct Case {
    const char* what;
    RecordPlace first;
    std::size_t bytes;
    bool taken;
  };
  const std::size_t unit = UnitRecord::kSize;
  // Two records from kMaxUnits - 2 end exactly at the block's end; from kMaxUnits - 1 they run one
  // past it. A length must also be a whole, nonzero number of records.
  const Case cases[] = {
      {"every player", {BlockId::kPlayers, 0}, 4 * PlayerRecord::kSize, true},
      {"the last two units", {BlockId::kUnits, kMaxUnits - 2}, 2 * unit, true},
      {"past the last unit", {BlockId::kUnits, kMaxUnits - 1}, 2 * unit, false},
      {"part of a record", {BlockId::kUnits, 0}, unit + unit / 2, false},
      {"nothing", {BlockId::kUnits, 0}, 0, false},
  };
  for (const Case& c : cases) {
    auto doc = RandomDocument(7);
    const Image before = ImageOf(*doc);
    const std::vector<std::uint8_t> bytes(c.bytes, 0xA5);
    if (c.taken) {
      EXPECT_TRUE(doc->EditRecords(c.first, bytes, c.what)) << c.what;
      EXPECT_EQ(doc->Undo(), c.what);
    } else {
      // The throw has to come before anything is stored, since the image and the step count must
      // both be as they were.
      EXPECT_THROW(doc->EditRecords(c.first, bytes, c.what), std::invalid_argument) << c.what;
      EXPECT_EQ(doc->History().UndoableSteps(), 0u) << c.what;
    }
    EXPECT_EQ(ImageOf(*doc), before) << c.what;
  }
}

// After a load the document's bytes are held once: the history keeps only its steps.
TEST(EditHistory, HoldsNoCopyOfTheDocumentsBytes) {
  auto doc = RandomDocument(4);
  // A tenth of the image is far below what a full copy would take, so a history that kept one
  // would fail here, before the edit as well as after it.
  EXPECT_LT(doc->History().MemoryBytes(), kDocumentImageSize / 10);
  UnitRecord unit = test::Records(*doc).Unit(5);
  unit.Set(unit::ExperienceLevel, unit.Get(unit::ExperienceLevel) ^ 1);
  ASSERT_TRUE(doc->EditRecord({BlockId::kUnits, 4}, unit.bytes, "Unit 5: Experince level"));
  EXPECT_LT(doc->History().MemoryBytes(), kDocumentImageSize / 10);
}

// A merge of another program's change can add unit records, change the count and the bytes past
// the records at once: one step gives all of it back.
TEST(EditHistory, AStepBringsBackTheUnitCountAndTheTailWithTheRecords) {
  struct Case {
    const char* name;
    int units_after;  // the count after the step
    std::vector<std::uint8_t> tail_after;
    bool records_change;
  };
  const std::vector<std::uint8_t> kLoadedTail = {1, 2, 3};
  // The first three cases change the count or the tail alone, so a step that noticed just record
  // bytes would be lost. The last changes everything together.
  const Case cases[] = {
      {"the count alone", 399, kLoadedTail, false},
      {"the tail alone", 400, {9, 9}, false},
      {"the tail emptied", 400, {}, false},
      {"records, count and tail", 250, {7, 7, 7, 7}, true},
  };
  for (const Case& c : cases) {
    auto doc = RandomDocument(8);
    test::SetTail(*doc, ShareBytes(kLoadedTail));
    const Image image_before = ImageOf(*doc);
    const auto merge = [&](ScenarioRecords& d) {
      // The result differs from the old level for every value: 8 becomes 9, 9 becomes 1, and
      // anything larger falls to 9 or less.
      if (c.records_change) d.Unit(300).Set(unit::ExperienceLevel, 1 + d.Unit(300).Get(unit::ExperienceLevel) % 9);
      d.unit_count = static_cast<std::int16_t>(c.units_after);
    };
    ASSERT_TRUE(EditDocument(*doc, merge, "Merge", ShareBytes(c.tail_after))) << c.name;
    const Image image_after = ImageOf(*doc);

    EXPECT_EQ(doc->Undo(), "Merge") << c.name;
    EXPECT_EQ(ImageOf(*doc), image_before) << c.name;
    EXPECT_EQ(test::Records(*doc).unit_count, kMaxUnits) << c.name;
    EXPECT_EQ(*doc->Tail(), kLoadedTail) << c.name;
    EXPECT_EQ(doc->Redo(), "Merge") << c.name;
    EXPECT_EQ(ImageOf(*doc), image_after) << c.name;
    EXPECT_EQ(test::Records(*doc).unit_count, c.units_after) << c.name;
    EXPECT_EQ(*doc->Tail(), c.tail_after) << c.name;
    // A later field store is a step of its own, which leaves the count and the tail alone.
    UnitRecord unit = test::Records(*doc).Unit(1);
    // Also differs from the old value each time, for example 4 to 5 and 5 to 1. If the store
    // changed nothing it would be no step, and the Undo below would take back the merge instead.
    unit.Set(unit::ExperienceBar, 1 + unit.Get(unit::ExperienceBar) % 5);
    doc->EditRecord({BlockId::kUnits, 0}, unit.bytes, "Unit 1: Experience bar");
    doc->Undo();
    EXPECT_EQ(test::Records(*doc).unit_count, c.units_after) << c.name;
    EXPECT_EQ(*doc->Tail(), c.tail_after) << c.name;
  }
}

// ---- bounds ----

// The history promises the newest 1,000 steps within 10 MiB: the figures users are told, not
// the history's own constants.
constexpr std::size_t kPromisedSteps = 1000;
constexpr std::size_t kPromisedBytes = 10u << 20;

TEST(EditHistory, KeepsTheNewestThousandStepsWithinItsBytes) {
  auto doc = RandomDocument(5);
  std::mt19937 generator(2);
  // images[0] is the loaded state and images[i] the state after i runs, 1,201 in all once the loop
  // ends.
  std::vector<Image> images{ImageOf(*doc)};
  for (int i = 0; i < 1200; ++i) {
    EditDocument(*doc, [&](ScenarioRecords& d) { FitExperience(UnitsInUse(d), generator); },
                 "Fit experience to bars: 400 units");
    images.push_back(ImageOf(*doc));
  }
  EXPECT_EQ(doc->History().UndoableSteps(), kPromisedSteps);
  EXPECT_LE(doc->History().MemoryBytes(), kPromisedBytes);
  for (std::size_t i = 0; i < kPromisedSteps; ++i) ASSERT_TRUE(doc->Undo());
  EXPECT_FALSE(doc->Undo());
  // The index is 1201 - 1 - 1000 = 200: the oldest 200 steps were dropped, so undo can go back no
  // further than the state after run 200.
  EXPECT_EQ(ImageOf(*doc), images[images.size() - 1 - kPromisedSteps]);
}

TEST(EditHistory, StepsOfEveryByteAreBoundByBytesNotCount) {
  auto doc = RandomDocument(6);
  for (int i = 0; i < 300; ++i) {
    EditDocument(*doc, [](ScenarioRecords& d) {
      // Adding 1 changes every byte, wrapping from 255 to 0, so each step covers the whole image
      // and the byte limit is reached long before 1,000 steps.
      for (std::size_t b = 0; b < kDocumentImageSize; ++b) DocumentByte(d, b) += 1;
    }, "every byte");
  }
  const std::size_t kept = doc->History().UndoableSteps();
  EXPECT_LT(kept, 300u);
  EXPECT_GT(kept, 100u);
  // Allows four images beyond the promised bytes, so the check is on the bound and not on an exact
  // figure.
  EXPECT_LE(doc->History().MemoryBytes(), kPromisedBytes + 4 * kDocumentImageSize);
  for (std::size_t i = 0; i < kept; ++i) doc->Undo();
  // Steps that were dropped cannot be undone, so their additions stay. With 200 steps kept, the
  // first byte would end 100 above its loaded value; the cast wraps the sum as the byte itself
  // does.
  EXPECT_EQ(DocumentByte(test::Records(*doc), 0), static_cast<std::uint8_t>(ImageOf(*RandomDocument(6))[0] + 300 - kept));
}

TEST(EditHistory, TailsCountTowardsTheBytes) {
  auto doc = RandomDocument(10);
  for (int i = 0; i < 30; ++i) {
    // The records stay as they are and just the tail changes, 1 MiB filled with the run's number.
    // Thirty of them far exceed 10 MiB, so the oldest must go.
    EditDocument(*doc, [](ScenarioRecords&) {}, "tail",
                 ShareBytes(std::vector<std::uint8_t>(1u << 20, static_cast<std::uint8_t>(i))));
  }
  EXPECT_LT(doc->History().UndoableSteps(), 10u);
  EXPECT_GT(doc->History().UndoableSteps(), 2u);
  doc->Undo();
  // The last run filled the tail with 29, so one undo brings back the 28 of the run before.
  EXPECT_EQ(doc->Tail()->front(), 28);
}

}  // namespace
}  // namespace scn
