#pragma once
// Journeys as data: a folder under tests/journeys holds `keys` (a key script, see key_script.h;
// lines starting with # are notes, line ends are no keys), an optional `fixture` (the name of
// the generated files the program starts beside, "demo" when absent), and the screen the
// program shows once the keys are used up: `screen.txt` (each row through the glyph table,
// blanks at the end of a row left off) and `colours.txt` (the cursor, a legend of letters for
// the attributes, and a row of 80 letters for each row of cells).
//
// The program runs whole, from its first screen, in a working folder of the journey's own at a
// fixed path (/tmp/scnedit-journeys/NAME), so that the paths it shows are the same on every
// machine and on every door; runs of one journey take turns by a lock, other journeys run beside.
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "consoles/scripted/scripted_console.h"
#include "editors/app.h"
#include "file_bytes.h"
#include "format/records.h"
#include "format/text/cp437.h"
#include "format/text/utf8.h"
#include "key_names.h"
#include "key_script.h"
#include "main_menu/command_loop.h"
#include "map_files.h"
#include "sample_files.h"
#include "screen/forms/form_engine.h"

namespace scn::test {

inline const std::filesystem::path kJourneysDir = SCNEDIT_SOURCE_DIR "/tests/journeys";

// Where a journey's program runs: the same path whichever door runs it.
inline std::filesystem::path JourneyFolderOf(const std::string& journey_name) {
  return std::filesystem::path("/tmp/scnedit-journeys") / journey_name;
}

struct FixtureFile {
  std::string path;  // inside the working folder
  std::vector<std::uint8_t> bytes;
};
using Fixture = std::vector<FixtureFile>;

// A generated file set a journey starts beside, and the files another program writes over the
// working folder's when the journey's keys reach their <disk> line (none for most).
struct FixtureKind {
  std::string_view name;
  std::function<Fixture()> make;
  std::function<Fixture()> on_disk = [] { return Fixture{}; };
};

inline const std::vector<FixtureKind>& FixtureKinds() {
  static const std::vector<FixtureKind> kinds = [] {
    const auto demo = [] {
      const std::vector<std::uint8_t> map = sample::DemoMap();
      return Fixture{{sample::kDemoScenarioName, sample::DemoScenario()},
                     {sample::kDemoMapName, map},
                     {std::string(sample::kMapDirectory) + "/" + sample::kDemoMapName, map}};
    };
    // The demo with `change` made to its scenario's bytes.
    using Change = std::function<void(std::vector<std::uint8_t>&)>;
    const auto changed_demo = [demo](Change change) {
      return [demo, change] {
        Fixture files = demo();
        change(files[0].bytes);
        return files;
      };
    };
    // The demo's scenario alone, with `changes` made to its bytes in turn.
    const auto changed_scenario = [changed_demo](std::vector<Change> changes) {
      return [changed_demo, changes] {
        Fixture files = changed_demo([&](std::vector<std::uint8_t>& s) {
          for (const Change& change : changes) change(s);
        })();
        files.resize(1);
        return files;
      };
    };
    // Every unit's experience at level `level`, bar `bar`.
    const auto experience = [](unsigned level, unsigned bar) {
      return [level, bar](std::vector<std::uint8_t>& s) {
        for (int u = 0; u < sample::kDemoUnitCount; ++u) {
          sample::SetUnitField(s, u, unit::ExperienceLevel, level);
          sample::SetUnitField(s, u, unit::ExperienceBar, bar);
        }
      };
    };
    const auto unit_off_map = changed_demo([](std::vector<std::uint8_t>& s) {
      sample::SetUnitField(s, 2, unit::HexPositionX, 60);  // unit 3, deployed
      sample::SetUnitField(s, 2, unit::UnitDeployed, 2);
    });
    return std::vector<FixtureKind>{
        {"demo", demo},
        {"empty", [] { return Fixture{}; }},
        {"unit_off_map", unit_off_map},
        // Another program sets unit 2's entrenchment to 5.
        {"other_unit_changed", demo, changed_scenario({[](std::vector<std::uint8_t>& s) {
           sample::SetUnitField(s, 1, unit::Entrenchment, 5);
         }})},
        // Every unit without experience (which the global unit editing changes), and another
        // program that sets every unit's experience to level 200, bar 3.
        {"experience_changed", changed_demo(experience(0, 0)),
         changed_scenario({experience(0, 0), experience(200, 3)})},
    };
  }();
  return kinds;
}

inline const FixtureKind& FindFixture(std::string_view name) {
  for (const FixtureKind& f : FixtureKinds())
    if (f.name == name) return f;
  throw std::invalid_argument("no fixture is called " + std::string(name));
}

inline Fixture MakeFixture(std::string_view name) { return FindFixture(name).make(); }
inline Fixture MakeDiskChange(std::string_view name) { return FindFixture(name).on_disk(); }

// A line of a journey's keys that is no key: the fixture's other program writes its files there.
inline constexpr std::string_view kDiskLine = "<disk>";

// One step of a journey: a key, or the other program's write.
struct JourneyStep {
  KeyCode key = 0;
  bool disk = false;
};

struct Journey {
  std::string name;
  std::filesystem::path dir;
  std::vector<JourneyStep> steps;
  std::string fixture = "demo";
  std::vector<KeyCode> Keys() const {
    std::vector<KeyCode> keys;
    for (const JourneyStep& step : steps)
      if (!step.disk) keys.push_back(step.key);
    return keys;
  }
};

inline std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The steps of a journey's script: every line but the notes, its line end no key; a line
// <disk> is the other program's write.
inline std::vector<JourneyStep> JourneySteps(std::string_view text) {
  std::vector<JourneyStep> steps;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line == kDiskLine) {
      steps.push_back({.key = 0, .disk = true});
      continue;
    }
    for (const KeyCode key : Keys(line)) steps.push_back({.key = key, .disk = false});
  }
  return steps;
}

inline Journey ReadJourney(std::filesystem::path dir) {
  if (!dir.has_filename()) dir = dir.parent_path();  // a folder named with its slash
  Journey j;
  j.name = dir.filename().string();
  j.dir = dir;
  j.steps = JourneySteps(ReadTextFile(dir / "keys"));
  if (std::filesystem::exists(dir / "fixture")) {
    std::istringstream words(ReadTextFile(dir / "fixture"));
    words >> j.fixture;
  }
  return j;
}

// Every journey folder, by name.
inline std::vector<std::string> JourneyNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kJourneysDir))
    if (std::filesystem::exists(entry.path() / "keys")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The working folder of one run, held under a lock: emptied, filled with the fixture, and
// removed again at the end.
class JourneyFolder {
 public:
  explicit JourneyFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::create_directories(path_.parent_path());
    const std::string lock = path_.string() + ".lock";
    lock_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + lock);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~JourneyFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    ::close(lock_);  // and the lock with it
  }
  JourneyFolder(const JourneyFolder&) = delete;
  JourneyFolder& operator=(const JourneyFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};

struct JourneyResult {
  TextScreen screen;            // as it stood when the program asked for the key after the script
  bool ended = false;           // the program ended before the script did
  std::string fault;            // what went wrong, "" when nothing did
  std::vector<FixtureFile> written;  // files the run made or changed, by path in the folder
};

// The files under the folder that are new or differ from the fixture's.
inline std::vector<FixtureFile> FilesWritten(const std::filesystem::path& folder, const Fixture& fixture) {
  std::vector<FixtureFile> written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    FixtureFile now{std::filesystem::relative(entry.path(), folder).string(), ReadBytes(entry.path())};
    const auto before = std::find_if(fixture.begin(), fixture.end(),
                                     [&](const FixtureFile& f) { return f.path == now.path; });
    if (before == fixture.end() || before->bytes != now.bytes) written.push_back(std::move(now));
  }
  std::sort(written.begin(), written.end(),
            [](const FixtureFile& a, const FixtureFile& b) { return a.path < b.path; });
  return written;
}

inline void WriteFixture(const Fixture& fixture, const std::filesystem::path& folder) {
  for (const FixtureFile& f : fixture) WriteFile(folder / f.path, f.bytes);
}

// The other program's write at a <disk> step: each file written anew beside its old one and
// renamed over it, as a program that keeps no half-written file does.
inline void WriteDiskChange(const Fixture& change, const std::filesystem::path& folder) {
  for (const FixtureFile& f : change) {
    const std::filesystem::path path = folder / f.path;
    WriteFile(path.string() + ".new", f.bytes);
    std::filesystem::rename(path.string() + ".new", path);
  }
}

// The scripted console of a journey: before the key that follows a <disk> step is read, the
// other program's files are written.
class JourneyConsole : public ScriptedConsole {
 public:
  JourneyConsole(const Journey& journey, std::function<void()> write_disk)
      : ScriptedConsole(journey.Keys()), write_disk_(std::move(write_disk)) {
    std::size_t keys = 0;
    for (const JourneyStep& step : journey.steps)
      step.disk ? disk_before_.push_back(keys) : void(++keys);
  }
  KeyCode GetKey(const TextScreen& screen) override {
    for (; next_disk_ < disk_before_.size() && disk_before_[next_disk_] == KeysUsed(); ++next_disk_) write_disk_();
    return ScriptedConsole::GetKey(screen);
  }

 private:
  std::function<void()> write_disk_;
  std::vector<std::size_t> disk_before_;  // the keys read before each <disk> step
  std::size_t next_disk_ = 0;
};

// Runs the whole program on the journey's keys in `folder`, its fixture written there first.
inline JourneyResult RunJourney(const Journey& journey, const std::filesystem::path& folder) {
  JourneyFolder work(folder);
  const Fixture fixture = MakeFixture(journey.fixture);
  WriteFixture(fixture, work.path());
  ScopedCurrentDir inside(work.path());
  JourneyConsole console(journey, [&] { WriteDiskChange(MakeDiskChange(journey.fixture), work.path()); });
  auto app = std::make_unique<App>(console);  // the document is large: keep it off the stack
  app->random_seed = [] { return 12345u; };
  JourneyResult result;
  try {
    RunProgram(*app);
    result.ended = true;
  } catch (const ScriptExhausted&) {
  } catch (const FormSetupError& e) {
    result.fault = std::string("form setup error: ") + e.what();
  } catch (const std::exception& e) {
    result.fault = std::string("exception: ") + e.what();
  }
  result.screen = result.ended || !result.fault.empty() ? console.LastPresented()
                                                        : console.ScreenAtKey(console.KeysUsed());
  result.written = FilesWritten(work.path(), fixture);
  return result;
}

inline JourneyResult RunJourney(const Journey& journey) { return RunJourney(journey, JourneyFolderOf(journey.name)); }

// ---- The screen as text ----

// A file name through the glyph table.
inline std::string ShownName(const std::string& name) { return Cp437ToUtf8(name); }

inline std::string ScreenText(const TextScreen& s) {
  std::string text;
  for (int row = 1; row <= s.Rows(); ++row) {
    std::string line;
    for (int column = 1; column <= TextScreen::kColumns; ++column)
      AppendUtf8(Cp437ToUnicode(s.ReadCharAt(column, row)), line);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

inline constexpr const char* kPcColourNames[16] = {
    "black",     "blue",       "green",       "cyan",       "red",          "magenta",
    "brown",     "light grey", "dark grey",   "light blue", "light green",  "light cyan",
    "light red", "light magenta", "yellow",   "white"};

inline std::string AttributeText(std::uint8_t attr) {
  const int fg = attr & 15, bg = (attr >> 4) & 7;
  std::string text = std::string(kPcColourNames[fg]) + " (" + std::to_string(fg) + ") on " +
                     kPcColourNames[bg] + " (" + std::to_string(bg) + ")";
  return attr & 0x80 ? text + ", blinking" : text;
}

inline std::string CursorText(const TextScreen& s) {
  if (s.GetCursorShape() == CursorShape::Hidden) return "cursor: hidden\n";
  return "cursor: column " + std::to_string(s.CursorColumn()) + ", row " + std::to_string(s.CursorRow()) +
         (s.GetCursorShape() == CursorShape::Block ? ", block\n" : ", underline\n");
}

// The cursor, then a letter for each attribute in the order the rows first show it, then the rows.
inline std::string ColourMap(const TextScreen& s) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::vector<std::uint8_t> seen;
  std::string rows;
  for (int row = 1; row <= s.Rows(); ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const std::uint8_t attr = s.ReadAttrAt(column, row);
      auto at = std::find(seen.begin(), seen.end(), attr);
      if (at == seen.end()) {
        if (seen.size() == kLetters.size()) throw std::runtime_error("more attributes than letters");
        at = seen.insert(seen.end(), attr);
      }
      rows += kLetters[static_cast<std::size_t>(at - seen.begin())];
    }
    rows += "\n";
  }
  std::string legend;
  for (std::size_t i = 0; i < seen.size(); ++i) legend += std::string(1, kLetters[i]) + " " + AttributeText(seen[i]) + "\n";
  return CursorText(s) + legend + rows;
}

// The row-by-row difference of two texts of lines, for a failure message; "" when equal.
inline std::string LineDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string out, x, y;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, x)), more_b = static_cast<bool>(std::getline(b, y));
    if (!more_a && !more_b) break;
    if (!more_a) x = "(none)";
    if (!more_b) y = "(none)";
    if (x != y) out += "line " + std::to_string(line) + "\n  expected: " + x + "\n  actual:   " + y + "\n";
  }
  return out;
}

// What the run wrote, byte by byte against the fixture: a line for each file (its size, and
// whether it is new), then a line for each byte that differs. "" when the run wrote nothing.
inline std::string WrittenText(const std::vector<FixtureFile>& written, const Fixture& fixture) {
  std::string text;
  for (const FixtureFile& f : written) {
    const auto before = std::find_if(fixture.begin(), fixture.end(),
                                     [&](const FixtureFile& g) { return g.path == f.path; });
    text += ShownName(f.path) + ": " + std::to_string(f.bytes.size()) + " bytes";
    if (before == fixture.end()) {
      text += ", a new file\n";
      continue;
    }
    text += ", was " + std::to_string(before->bytes.size()) + "\n";
    const std::size_t common = std::min(f.bytes.size(), before->bytes.size());
    for (std::size_t at = 0; at < common; ++at)
      if (f.bytes[at] != before->bytes[at])
        text += "  offset " + std::to_string(at) + ": " + std::to_string(before->bytes[at]) + " -> " +
                std::to_string(f.bytes[at]) + "\n";
  }
  return text;
}

// ---- The screen as the page's test interface gives it ----

// A file name through the glyph table, quoted for JSON.
inline std::string JsonName(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : ShownName(name)) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

inline std::string JsonBytes(const std::vector<std::uint8_t>& bytes) {
  std::string out = "[";
  for (std::size_t i = 0; i < bytes.size(); ++i) out += (i ? "," : "") + std::to_string(bytes[i]);
  return out + "]";
}

inline std::string JsonFiles(const std::vector<FixtureFile>& files) {
  std::string out = "[";
  for (std::size_t i = 0; i < files.size(); ++i)
    out += std::string(i ? "," : "") + "\n  {\"path\": " + JsonName(files[i].path) +
           ", \"bytes\": " + JsonBytes(files[i].bytes) + "}";
  return out + "]";
}

// {rows, cols, cursor: {row, col, visible}, cells: rows of {ch, fg, bg, blink}}.
inline std::string ScreenJson(const TextScreen& s) {
  std::string out = "{\"rows\": " + std::to_string(s.Rows()) + ", \"cols\": 80, \"cursor\": {\"row\": " +
                    std::to_string(s.CursorRow()) + ", \"col\": " + std::to_string(s.CursorColumn()) +
                    ", \"visible\": " + (s.GetCursorShape() == CursorShape::Hidden ? "false" : "true") +
                    "},\n \"cells\": [";
  for (int row = 1; row <= s.Rows(); ++row) {
    out += row > 1 ? ",\n  [" : "\n  [";
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const std::uint8_t a = s.ReadAttrAt(column, row);
      out += std::string(column > 1 ? "," : "") + "{\"ch\":" + std::to_string(s.ReadCharAt(column, row)) +
             ",\"fg\":" + std::to_string(a & 15) + ",\"bg\":" + std::to_string((a >> 4) & 7) +
             ",\"blink\":" + (a & 0x80 ? "true" : "false") + "}";
    }
    out += "]";
  }
  return out + "]}";
}

// How a door presses each key of a journey: the table's name for that door (KeyName::tmux,
// KeyName::browser), or the character itself (as UTF-8) for a typed one; "-" for none.
inline std::string DoorKey(KeyCode code, std::string KeyName::*door) {
  if (const KeyName* named = FindKeyCode(code)) return named->*door;
  if (IsTypedChar(code)) {
    std::string typed;
    AppendUtf8(Cp437ToUnicode(TypedCharByte(code)), typed);
    return typed;
  }
  return "-";
}

}  // namespace scn::test
