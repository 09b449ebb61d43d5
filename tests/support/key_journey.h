#pragma once
// The whole main menu driven by any key script over the demo scenario, with the checks every
// journey must pass: no exception but the script's end, the screen 25 or 50 rows with the cursor
// on it at every key, the menu left on 25 rows, the unit count kept, no file left behind, and
// the bytes no editor shows as they were. Shared by the random-key tests and the fuzzer.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "editors/app.h"
#include "loaded_document.h"
#include "map_files.h"
#include "support/document_edits.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"
#include "files/scenario_io.h"
#include "main_menu/command_loop.h"
#include "main_menu/main_screen.h"
#include "main_menu/video_mode.h"
#include "screen/forms/form_engine.h"
#include "consoles/scripted/scripted_console.h"

namespace scn::test {

// A directory holding the demo scenario as the work file, its map file beside it and under
// SCENARIO/, so that every editor finds what it draws, and more files the load picker can reach:
// a scenario without units, one of 400 units of random bytes, copies of the demo under odd
// names, a file too short to be a scenario, and entries that are no file to read.
class DemoWorkspace {
 public:
  DemoWorkspace()
      : dir_(std::filesystem::weakly_canonical(temp_.path())),
        work_file_((dir_ / sample::kDemoScenarioName).string()) {
    const std::vector<std::uint8_t> map = sample::DemoMap();
    std::vector<std::uint8_t> no_units = sample::DemoScenario();
    no_units.resize(scnfile::kFixedSize);
    sample::AnnounceUnits(no_units, 0);
    files_ = {{sample::kDemoScenarioName, sample::DemoScenario()},
              {sample::kDemoMapName, map},
              {std::string(sample::kMapDirectory) + "/" + sample::kDemoMapName, map},
              {"NOUNITS.SCN", no_units},
              {"FULL.SCN", sample::RandomScenario(7, kMaxUnits, kMaxUnits)},
              // Names as a disk may hold them: UTF-8, bytes that are no UTF-8 and a control
              // character, and one near the longest a name can be.
              {"\xC3\x84RGER \xC3\x9C\xE2\x82\xAC.scn", sample::DemoScenario()},
              {"BAD\xFF\x01\xC3NAME.scn", sample::DemoScenario()},
              {std::string(240, 'L') + ".scn", sample::DemoScenario()},
              {"SHORT.SCN", std::vector<std::uint8_t>(100, 7)}};
    WriteFiles();
    MakeOddEntries();
  }

  const std::filesystem::path& Dir() const { return dir_; }
  const std::vector<std::uint8_t>& Pristine() const { return files_.front().bytes; }

  // Every file back to its first bytes (the picker may have chosen another file and a save
  // written it), and the work file read into `doc` as the load command does.
  void LoadFresh(ScenarioDocument& doc) const {
    WriteFiles();
    LoadDocument(doc, work_file_);
  }

  // The workspace holds its own entries and nothing else: no save leaves a file behind.
  std::string StrayEntry() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      const bool ours = std::any_of(files_.begin(), files_.end(), [&](const File& f) {
        return f.name.substr(0, f.name.find('/')) == name;
      }) || std::find(std::begin(kOddEntries), std::end(kOddEntries), name) != std::end(kOddEntries);
      if (!ours) return name;
    }
    return {};
  }

  // The bytes a workspace file had before the run; null for a path that is none of them.
  const std::vector<std::uint8_t>* Original(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    for (const File& f : files_)
      if (!ec && real == dir_ / f.name) return &f.bytes;
    return nullptr;
  }

  enum class Place { WorkFile, Inside, Outside };
  // Where a path leads: a save may write only inside the workspace.
  Place Locate(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    if (ec) return Place::Outside;
    if (real == std::filesystem::path(work_file_)) return Place::WorkFile;
    const std::string inside = real.string(), root = dir_.string() + "/";
    return inside.compare(0, root.size(), root) == 0 ? Place::Inside : Place::Outside;
  }

 private:
  // Entries the picker lists that are no scenario to read: a pipe, a directory, a link to the
  // work file and one to nothing.
  static constexpr const char* kOddEntries[] = {"PIPE.SCN", "FOLDER.SCN", "LINK.SCN", "GONE.SCN"};

  void MakeOddEntries() const {
    if (::mkfifo((dir_ / kOddEntries[0]).c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    std::filesystem::create_directory(dir_ / kOddEntries[1]);
    std::filesystem::create_symlink(sample::kDemoScenarioName, dir_ / kOddEntries[2]);
    std::filesystem::create_symlink("NOWHERE.SCN", dir_ / kOddEntries[3]);
  }

  struct File {
    std::string name;  // inside the workspace
    std::vector<std::uint8_t> bytes;
    mutable struct stat written {};  // the file as last written here
  };

  // Writes the files a run may have replaced (a save renames a new file over the old one) or
  // changed; the others are left, so that a run stays quick.
  void WriteFiles() const {
    for (const File& f : files_) {
      const std::filesystem::path path = dir_ / f.name;
      struct stat st {};
      if (::stat(path.c_str(), &st) == 0 && st.st_ino == f.written.st_ino &&
          st.st_mtim.tv_sec == f.written.st_mtim.tv_sec &&
          st.st_mtim.tv_nsec == f.written.st_mtim.tv_nsec && st.st_size == f.written.st_size)
        continue;
      WriteFile(path, f.bytes);
      ::stat(path.c_str(), &f.written);
    }
  }

  TempDir temp_;
  std::filesystem::path dir_;
  std::string work_file_;
  std::vector<File> files_;
};

struct WeightedKey {
  KeyCode key;
  int weight;
};

// Moving about, opening and closing, paging, choosing: nothing here edits a value. (F10 is left
// out: in the unit editor it carries out the tool that the F-key before it chose.) A script of
// these keys alone leaves every byte of the scenario as it was.
constexpr WeightedKey kNavigationKeys[] = {
    {key::F1, 3},       {key::F2, 4},       {key::F3, 3},       {key::F4, 3},    {key::F5, 4},
    {key::F6, 3},       {key::F7, 1},       {key::Esc, 3},      {key::Up, 4},    {key::Down, 4},
    {key::Left, 4},     {key::Right, 4},    {key::PgUp, 3},     {key::PgDn, 3},  {key::Tab, 3},
    {key::ShiftTab, 2}, {key::Enter, 3},    {key::Home, 1},     {key::End, 1},   {key::MouseUp, 1},
    {key::MouseDown, 1}, {key::MouseLeft, 1}, {key::MouseRight, 1},
};

// Raised by the console when a journey breaks a rule; carries what broke.
struct JourneyFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A scripted console that checks the screen each time it is shown or a key is asked for. It keeps no copies
// of the screen (a test's ScriptedConsole keeps one a key), so thousands of keys stay quick.
// After the script come up to kWayOut presses of Esc: from anywhere they must lead out of the
// program, the box about unsaved changes answered with Y (let them go). When the picker has read a file from outside the workspace the journey ends there,
// before a save could write to it.
class CheckedConsole : public Console {
 public:
  static constexpr std::size_t kWayOut = 30;

  CheckedConsole(std::vector<KeyCode> keys, const DemoWorkspace& workspace)
      : keys_(std::move(keys)), workspace_(workspace) {}
  void Watch(const ScenarioDocument& doc) { doc_ = &doc; }
  // Another file read as the scenario (the picker can choose any name) brings its own units.
  bool OtherFileLoaded() const { return other_file_loaded_; }
  std::size_t KeysUsed() const { return next_; }
  bool LeftWorkspace() const { return left_workspace_; }
  // The file the document last came from, as the menu last saw it.
  const std::string& LastLoaded() const { return last_loaded_; }

  void Present(const TextScreen& screen) override { CheckScreen(screen); }
  bool Pause(const TextScreen& screen, std::chrono::microseconds) override {
    CheckScreen(screen);
    return false;
  }
  void Wait(const TextScreen& screen, std::chrono::microseconds time) override {
    CheckScreen(screen);
    std::this_thread::sleep_for(time);
  }
  void Beep() override {}
  KeyCode GetKey(const TextScreen& screen) override {
    CheckScreen(screen);
    const DemoWorkspace::Place place = LoadedFrom();
    if (place != DemoWorkspace::Place::WorkFile) other_file_loaded_ = true;
    if (doc_ != nullptr && doc_->Loaded()) last_loaded_ = doc_->FileName();
    if (place == DemoWorkspace::Place::Outside) {
      left_workspace_ = true;
      throw ScriptExhausted("a scenario outside the workspace was loaded");
    }
    if (next_ < keys_.size()) return keys_[next_++];
    if (AsksAboutUnsavedChanges(screen)) return 'Y';
    if (escapes_ < kWayOut) return ++escapes_, key::Esc;
    throw JourneyFault(std::to_string(kWayOut) + " presses of Esc after the script do not leave the program");
  }

  static bool AsksAboutUnsavedChanges(const TextScreen& screen) {
    const std::string_view line = "that are not saved.";
    for (std::size_t i = 0; i < line.size(); ++i)
      if (screen.ReadCharAt(31 + static_cast<int>(i), 10) != static_cast<std::uint8_t>(line[i])) return false;
    return true;
  }

  static void CheckScreen(const TextScreen& screen) {
    if (screen.Rows() != 25 && screen.Rows() != 50)
      throw JourneyFault("the screen has " + std::to_string(screen.Rows()) + " rows");
    if (!screen.Contains(screen.CursorColumn(), screen.CursorRow()))
      throw JourneyFault("the cursor stands at " + std::to_string(screen.CursorColumn()) + "," +
                         std::to_string(screen.CursorRow()) + ", off the screen");
  }

 private:
  DemoWorkspace::Place LoadedFrom() {
    if (doc_ == nullptr || !doc_->Loaded()) return DemoWorkspace::Place::WorkFile;
    if (doc_->FileName() != checked_path_)
      checked_path_ = doc_->FileName(), checked_place_ = workspace_.Locate(checked_path_);
    return checked_place_;
  }

  std::vector<KeyCode> keys_;
  std::size_t next_ = 0;
  const DemoWorkspace& workspace_;
  const ScenarioDocument* doc_ = nullptr;
  std::size_t escapes_ = 0;
  bool other_file_loaded_ = false;
  bool left_workspace_ = false;
  std::string last_loaded_;
  std::string checked_path_;
  DemoWorkspace::Place checked_place_ = DemoWorkspace::Place::WorkFile;
};

// The bytes and bits that no editor shows: whatever the keys, they keep the values of the file
// the scenario came from. Returns where one changed, "" when none did.
inline std::string HiddenByteChanged(const ScenarioRecords& from, const ScenarioRecords& now) {
  auto range_changed = [](const auto& a, const auto& b, const RecordField& f) {
    return !std::equal(a.Ptr(f), a.Ptr(f) + f.width, b.Ptr(f));
  };
  for (int p = 1; p <= kPlayerCount; ++p)
    if (range_changed(from.Player(p), now.Player(p), player::PlayerReserved))
      return "the hidden bytes of player " + std::to_string(p);
  if (range_changed(from.general_map, now.general_map, generalmap::GeneralMapReserved))
    return "the hidden bytes of the general map record";
  using namespace hexcell;
  constexpr BitField kHidden[] = {Zone, VictoryUnknownBit0, VictoryUnknownBit7,
                                  DeploymentUnknownLowBits, DeploymentUnknownHighBits};
  for (std::size_t i = 0; i < from.map.cells.size(); ++i)
    for (const BitField& bits : kHidden)
      if (from.map.cells[i].Get(bits) != now.map.cells[i].Get(bits))
        return "the hidden bits of hex " + std::to_string(i);
  return {};
}

// The same check against the workspace file the document was last loaded from.
inline std::string HiddenByteChanged(const DemoWorkspace& workspace, const std::string& loaded_from,
                                     const ScenarioDocument& now) {
  const std::vector<std::uint8_t>* original = workspace.Original(loaded_from);
  if (original == nullptr) return {};
  const ParseResult parsed = ParseScenario(*original);
  if (!parsed.scenario) return {};
  auto from = std::make_unique<ScenarioRecords>();
  CopyScenario(parsed.scenario->image, *from);
  return HiddenByteChanged(*from, now.Records());
}

struct JourneyOutcome {
  std::string fault;  // empty when every check held
  std::size_t keys_used = 0;
  std::vector<std::uint8_t> blocks;  // the document's bytes at the end
  int unit_count = 0;                 // and its units
  bool left_workspace = false;  // ended where the picker read a file from outside
};

// The main menu until Esc, and the way out of the program; returns what broke, "" when nothing did.
inline std::string RunMainMenu(App& app) {
  try {
    MainCommandLoop(app);
    if (app.screen.Rows() != 25) return "the main menu is left on 50 rows";
    ExitAnimation(app);
    RestoreVideoMode(app);
  } catch (const ScriptExhausted&) {
  } catch (const JourneyFault& e) {
    return e.what();
  } catch (const FormSetupError& e) {
    return std::string("form setup error: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("exception: ") + e.what();
  }
  return {};
}

// Runs the main menu on `keys` and the way out over a freshly loaded demo scenario, inside the
// workspace, where the load picker starts.
inline JourneyOutcome RunKeyJourney(const DemoWorkspace& workspace, std::vector<KeyCode> keys) {
  ScopedCurrentDir in_workspace(workspace.Dir());
  CheckedConsole console(std::move(keys), workspace);
  auto app = std::make_unique<App>(console);  // the document is large: keep it off the stack
  app->random_seed = [] { return 12345u; };
  workspace.LoadFresh(app->doc);
  const int units = app->doc.Records().unit_count;
  console.Watch(app->doc);
  DrawStartupScreen(app->screen);

  JourneyOutcome outcome;
  outcome.fault = RunMainMenu(*app);
  outcome.keys_used = console.KeysUsed();
  outcome.left_workspace = console.LeftWorkspace();
  outcome.blocks = ScenarioBlocks(app->doc.Records());
  outcome.unit_count = app->doc.Records().unit_count;
  if (!outcome.fault.empty()) return outcome;
  if (!console.OtherFileLoaded() && app->doc.Records().unit_count != units)
    outcome.fault = "the unit count went from " + std::to_string(units) + " to " +
                    std::to_string(app->doc.Records().unit_count);
  else if (const std::string stray = workspace.StrayEntry(); !stray.empty())
    outcome.fault = "the workspace holds a stray entry " + stray;
  else if (const std::string hidden = HiddenByteChanged(workspace, console.LastLoaded(), app->doc);
           !hidden.empty())
    outcome.fault = hidden + " changed";
  return outcome;
}

}  // namespace scn::test
