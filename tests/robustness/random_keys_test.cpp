// Seeded random key scripts through the whole main menu over the demo scenario: no script may
// break any rule a journey checks (see key_journey.h); a script of navigation keys only leaves
// every byte of the scenario as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/key_journey.h"
#include "support/key_script.h"

namespace scn::test {
namespace {

// Keys that open editors, windows and pages come often, so that scripts get deep.
constexpr WeightedKey kAnyKeys[] = {
    {key::F1, 6},        {key::F2, 6},        {key::F3, 6},        {key::F4, 6},
    {key::F5, 8},        {key::F6, 5},        {key::F7, 2},        {key::F8, 2},
    {key::F9, 2},        {key::F10, 3},       {key::Enter, 6},     {key::Esc, 4},
    {key::Tab, 4},       {key::ShiftTab, 2},  {key::Up, 4},        {key::Down, 4},
    {key::Left, 4},      {key::Right, 4},     {key::PgUp, 3},      {key::PgDn, 3},
    {key::Home, 1},      {key::End, 1},       {key::Ins, 1},       {key::Del, 1},
    {key::Backspace, 1}, {key::CtrlLeft, 1},  {key::CtrlRight, 1}, {key::AltD, 2},
    {key::AltE, 2},      {key::MouseUp, 1},   {key::MouseDown, 1}, {key::MouseLeft, 1},
    {key::MouseRight, 1}, {key::MouseLeftButton, 1}, {key::MouseRightButton, 1},
    {key::CtrlZ, 3},     {key::CtrlY, 2},
    {'y', 2},            {'n', 1},            {'0', 1},            {'1', 2},
    {'5', 1},            {'9', 2},            {'-', 1},            {' ', 1},
    {'a', 1},
};

template <std::size_t N>
std::vector<KeyCode> RandomScript(const WeightedKey (&pool)[N], std::uint32_t seed, int length) {
  std::vector<KeyCode> bag;
  for (const WeightedKey& k : pool) bag.insert(bag.end(), static_cast<std::size_t>(k.weight), k.key);
  std::mt19937 random(seed);
  std::vector<KeyCode> keys;
  for (int i = 0; i < length; ++i) keys.push_back(bag[random() % bag.size()]);
  return keys;
}

// The script as the tests write key scripts, to replay a failure by hand.
std::string ScriptText(const std::vector<KeyCode>& keys) {
  std::string text;
  for (KeyCode k : keys) {
    if (k >= 32 && k < 127 && k != '<') text += static_cast<char>(k);
    else text += "<" + std::to_string(k) + ">";
  }
  return text;
}

class RandomKeys : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { workspace_ = new DemoWorkspace; }
  static void TearDownTestSuite() { delete workspace_; }
  static const DemoWorkspace& Workspace() { return *workspace_; }

 private:
  static DemoWorkspace* workspace_;
};
DemoWorkspace* RandomKeys::workspace_ = nullptr;

// Three scripts in eight first load one of the other files, so that the keys also roam over no
// units, over 400 units of random bytes, and over a map file read as a scenario.
std::vector<KeyCode> LoadPrefix(std::uint32_t seed) {
  const char* const kLoads[] = {"", "<F8>FULL.SCN<Enter><Enter>", "", "<F8>NOUNITS.SCN<Enter><Enter>",
                                "", "<F8>DEMO.MAP<Enter><Enter><Enter>", "", ""};
  return Keys(kLoads[seed % std::size(kLoads)]);
}

// A script runs to its last key: where Esc at the main menu ends the editor before that, the
// rest of the script starts it again, so every key of every script is pressed. `each_run` sees
// every run's outcome; returns the keys pressed in all.
template <typename EachRun>
std::size_t RunWholeScript(const DemoWorkspace& workspace, std::vector<KeyCode> keys, EachRun each_run) {
  std::size_t pressed = 0;
  while (!keys.empty()) {
    const JourneyOutcome outcome = RunKeyJourney(workspace, keys);
    each_run(outcome);
    if (!outcome.fault.empty() || outcome.keys_used == 0) break;
    pressed += outcome.keys_used;
    keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(std::min(outcome.keys_used, keys.size())));
  }
  return pressed;
}

TEST_F(RandomKeys, NoScriptBreaksTheEditor) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    std::vector<KeyCode> keys = LoadPrefix(seed);
    const std::vector<KeyCode> random = RandomScript(kAnyKeys, seed, 300);
    keys.insert(keys.end(), random.begin(), random.end());
    const std::size_t pressed = RunWholeScript(Workspace(), keys, [&](const JourneyOutcome& outcome) {
      EXPECT_EQ(outcome.fault, "") << "seed " << seed << ", after " << outcome.keys_used
                                   << " keys of " << ScriptText(keys);
    });
    EXPECT_EQ(pressed, keys.size()) << "seed " << seed;
  }
}

TEST_F(RandomKeys, NavigationChangesNoByte) {
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    const std::vector<KeyCode> keys = RandomScript(kNavigationKeys, 1000 + seed, 300);
    const std::size_t pressed = RunWholeScript(Workspace(), keys, [&](const JourneyOutcome& outcome) {
      EXPECT_EQ(outcome.fault, "") << "seed " << seed << ": " << ScriptText(keys);
      EXPECT_TRUE(outcome.blocks == Workspace().Pristine()) << "seed " << seed << ": " << ScriptText(keys);
    });
    EXPECT_EQ(pressed, keys.size()) << "seed " << seed;
  }
}

// Journeys into the corners, over the other entries the load picker reaches.
TEST_F(RandomKeys, OtherEntriesOfTheDirectoryPass) {
  const struct {
    const char* keys;
    int units_after;
  } kScripts[] = {
      // The map file reads as a scenario of 19 odd units.
      {"<F8>DEMO.MAP<Enter><Enter><Enter><F5><PgDn><PgDn><Down><F2><Esc><Esc><F3><Right><Esc><F9><Enter>", 19},
      {"<F8>NOUNITS.SCN<Enter><Enter><F5><PgDn><Down><AltD><Esc><F2><Esc><Esc><F3><Right><Enter><Esc><Esc>", 0},
      {"<F8>FULL.SCN<Enter><Enter><F5><PgUp><PgUp><End><Up><AltE><Esc><Esc><F1><Tab><Esc><F9><Enter>", 400},
      // The odd names, chosen in the list: no UTF-8, the longest, UTF-8 with a sign not in the code page.
      {"<F8><Enter><F9><Enter><F1><Esc><F8><Esc>", 36},
      {"<F8><Down><Down><Down><Enter><F9><Enter><F4><Esc>", 36},
      {"<F8><Down><Down><Down><Down><Down><Enter><F9><Enter><F3><Esc>", 36},
      // Names that read as no scenario: each load fails with its box and keeps the scenario.
      {"<F8>PIPE.SCN<Enter><Esc><F8>GONE.SCN<Enter><Esc><F8>SHORT.SCN<Enter><Esc><F9><Enter>", 36},
      // Into a directory and out, then a scenario read and saved through a link.
      {"<F8>FOLDER.SCN<Enter><Enter><Esc><F9><Enter><F8>LINK.SCN<Enter><F1><Esc><F9><Enter>", 36},
  };
  for (const auto& script : kScripts) {
    const JourneyOutcome outcome = RunKeyJourney(Workspace(), Keys(script.keys));
    EXPECT_EQ(outcome.fault, "") << script.keys;
    EXPECT_EQ(outcome.unit_count, script.units_after) << script.keys;
  }
}

}  // namespace
}  // namespace scn::test
