// Runs the real binary in a pseudo-terminal of 80 x 50 (TERM=xterm-256color) and measures what
// the user feels: how soon the first screen stands, how many bytes a key costs, how soon a lone
// Esc acts, and how much memory the program takes.
//
// Usage: pty_measure path/to/scnedit
//
// Each scenario starts a fresh program in a scratch directory, sends its setup keys (waiting for
// the screen to settle after each), then sends its measured keys one at a time and records the
// bytes written back and the time to the first of them. A new measurement is a new row of
// kScenarios; `prepare` may put files (a scenario to load with F8, say) into the directory first.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The keys as xterm sends them in keypad-transmit mode.
const std::string kEsc = "\x1b";
const std::string kEnter = "\r";
const std::string kF1 = "\x1bOP", kF2 = "\x1bOQ", kF3 = "\x1bOR", kF4 = "\x1bOS";
const std::string kF5 = "\x1b[15~", kF6 = "\x1b[17~", kF7 = "\x1b[18~", kF8 = "\x1b[19~";
const std::string kF9 = "\x1b[20~", kF10 = "\x1b[21~";
const std::string kCtrlZ = "\x1a", kCtrlY = "\x19";
const std::string kUp = "\x1bOA", kDown = "\x1bOB", kRight = "\x1bOC", kLeft = "\x1bOD";

constexpr int kQuietMs = 150;       // no output for this long: the screen has settled
constexpr int kStartTimeoutMs = 3000;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the program wrote in answer to one key (or at start).
struct Burst {
  std::string bytes;
  double first_ms = -1;  // from the key to the first byte; -1 when nothing came
  double last_ms = -1;   // from the key to the last byte
};

class Child {
 public:
  Child(const std::string& binary, const std::string& directory, const std::vector<std::string>& args) {
    winsize size{};
    size.ws_row = 50;
    size.ws_col = 80;
    started_ = Clock::now();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) {
      std::perror("forkpty");
      std::exit(2);
    }
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      unsetenv("ESCDELAY");
      if (chdir(directory.c_str()) != 0) _exit(126);
      std::vector<char*> argv{const_cast<char*>(binary.c_str())};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  ~Child() {
    if (pid_ > 0 && !ended_) End(SIGKILL);
    close(master_);
  }

  Clock::time_point Started() const { return started_; }

  // Reads until the program has been quiet for kQuietMs, or the first byte has not come within
  // `first_timeout_ms`.
  Burst Read(Clock::time_point since, int first_timeout_ms = kQuietMs) {
    Burst burst;
    char buffer[65536];
    for (;;) {
      const int wait = burst.first_ms < 0 ? first_timeout_ms : kQuietMs;
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, wait) <= 0) return burst;
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return burst;  // the program has ended
      if (burst.first_ms < 0) burst.first_ms = MsSince(since);
      burst.last_ms = MsSince(since);
      burst.bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // Sends the keys and reads what comes for `ms`, settled or not.
  void SendAndReadFor(const std::string& keys, int ms) {
    const Clock::time_point sent = Clock::now();
    if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      std::perror("write");
    char buffer[65536];
    while (MsSince(sent) < ms) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, std::max(1, ms - static_cast<int>(MsSince(sent)))) > 0 &&
          read(master_, buffer, sizeof buffer) <= 0)
        return;
    }
  }

  Burst Send(const std::string& keys) {
    const Clock::time_point sent = Clock::now();
    if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      std::perror("write");
    return Read(sent);
  }

  // Waits up to `timeout_ms` for the program to end by itself; returns its exit code or -1.
  int WaitForExit(int timeout_ms) {
    const Clock::time_point start = Clock::now();
    char buffer[4096];
    while (MsSince(start) < timeout_ms) {
      while (read(master_, buffer, sizeof buffer) > 0) {
      }
      int status = 0;
      rusage usage{};
      if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
        ended_ = true;
        max_rss_kb_ = usage.ru_maxrss;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      usleep(5000);
    }
    return -1;
  }

  void End(int signal_number) {
    if (ended_) return;
    kill(pid_, signal_number);
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    ended_ = true;
    max_rss_kb_ = usage.ru_maxrss;
  }

  long MaxRssKb() const { return max_rss_kb_; }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  bool ended_ = false;
  long max_rss_kb_ = 0;
  Clock::time_point started_;
};

struct Result {
  double first_screen_ms = 0;
  std::size_t first_screen_bytes = 0;
  std::vector<Burst> measured;
  int exit_code = -1;
  long max_rss_kb = 0;
};

struct Scenario {
  const char* name;
  std::vector<std::string> setup;
  std::vector<std::string> measured;
  bool ends_by_itself = false;  // the last measured key ends the program
  std::function<void(const std::string& directory)> prepare = nullptr;
  std::vector<std::string> args = {};  // the program's command line
  // >= 0: the last measured key is sent this long after the one before, whatever that one
  // started (the exit animation), instead of once the screen has settled.
  int last_key_after_ms = -1;
};

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    std::perror(path.c_str());
    std::exit(2);
  }
  std::fclose(f);
}

// The demo scenario and its map, written by make_demo, which is built beside this program.
void PrepareDemo(const std::string& directory) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string make_demo = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string();
  make_demo = make_demo.substr(0, make_demo.rfind('/') + 1) + "make_demo";
  if (std::system((make_demo + " " + directory + " >/dev/null").c_str()) != 0) {
    std::fprintf(stderr, "cannot run %s\n", make_demo.c_str());
    std::exit(2);
  }
}

// A scenario whose every hex holds other bytes, so each cursor step changes every value of the
// hex panel (the dearest step there is), and a map file with terrain on every hex.
void PrepareEveryHexDifferent(const std::string& directory) {
  constexpr std::size_t kMapStart = 22 + 4 * 97, kMapBytes = 10800, kScenarioSize = 11350;
  std::vector<unsigned char> scenario(kScenarioSize, 0);
  unsigned seed = 12345;
  for (std::size_t i = 0; i < kMapBytes; ++i) {
    seed = seed * 1103515245u + 12345u;
    scenario[kMapStart + i] = static_cast<unsigned char>(seed >> 16);
  }
  const char name[] = "HEXMAP.MAP";
  std::memcpy(&scenario[kMapStart + kMapBytes], name, sizeof name - 1);
  WriteBytes(directory + "/HEXMAP.SCN", scenario);

  std::vector<unsigned char> map{0, 0, 45, 0, 40, 0, 0, 0, 0, 0};
  for (int k = 0; k < 1800; ++k) {
    map.push_back(static_cast<unsigned char>(k % 17));
    map.insert(map.end(), 6, 0);
  }
  WriteBytes(directory + "/HEXMAP.MAP", map);
}

const std::vector<std::string> kHexWalk{kRight, kRight, kRight, kDown, kDown, kDown,
                                        kLeft,  kUp,    kRight, kDown, kLeft, kLeft};

std::vector<std::string> Repeated(const std::string& key, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Scenario> kScenarios = {
    {"ignored key", {}, {"a", kF10, kUp}},
    // Over the demo's land, from hex (10,12) on: owned hexes, towns, marks.
    {"hex map cursor, demo",
     Joined(Joined({kF8, kEnter, kF3}, Repeated(kRight, 9)), Repeated(kDown, 11)),
     kHexWalk,
     false,
     PrepareDemo},
    {"hex map cursor, every hex different", {kF8, kEnter}, Joined({kF3}, kHexWalk), false,
     PrepareEveryHexDifferent},
    {"Ctrl-Z, Ctrl-Y with nothing to undo", {kF8, kEnter}, {kCtrlZ, kCtrlY}, false, PrepareDemo},
    {"unit editor: Ctrl-Z, Ctrl-Y of fit experience", {kF8, kEnter, kF5, kF4, kF10},
     {kCtrlZ, kCtrlY}, false, PrepareDemo},
    {"about box", {}, {kF7, kEsc}},
    {"must-load box", {}, {kF1, kEsc}},
    {"exit", {}, {kEsc}, true},
    {"exit, a key during the animation", {}, {kEsc, "a"}, true, nullptr, {}, 300},
    {"start with FILE", {}, {kEsc}, true, PrepareDemo, {"DEMO.SCN"}},
};

Result Run(const std::string& binary, const Scenario& scenario) {
  char directory[] = "/tmp/pty-measure.XXXXXX";
  if (mkdtemp(directory) == nullptr) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  if (scenario.prepare) scenario.prepare(directory);
  Result result;
  {
    Child child(binary, directory, scenario.args);
    const Burst start = child.Read(child.Started(), kStartTimeoutMs);
    result.first_screen_ms = start.last_ms;
    result.first_screen_bytes = start.bytes.size();
    if (start.bytes.find("Scenario workfile") == std::string::npos)
      std::fprintf(stderr, "%s: the first screen did not show the main menu\n", scenario.name);
    for (const std::string& keys : scenario.setup) child.Send(keys);
    std::size_t measured = scenario.measured.size();
    if (scenario.last_key_after_ms >= 0) --measured;
    for (std::size_t i = 0; i < measured; ++i) {
      if (scenario.last_key_after_ms >= 0 && i + 1 == measured) {
        child.SendAndReadFor(scenario.measured[i], scenario.last_key_after_ms);
        result.measured.push_back({});
      } else {
        result.measured.push_back(child.Send(scenario.measured[i]));
      }
    }
    if (measured < scenario.measured.size()) result.measured.push_back(child.Send(scenario.measured.back()));
    if (scenario.ends_by_itself) result.exit_code = child.WaitForExit(10000);
    child.End(SIGTERM);
    result.max_rss_kb = child.MaxRssKb();
  }
  std::system((std::string("rm -rf ") + directory).c_str());
  return result;
}

int g_failures = 0;

void Report(const char* what, double value, const char* unit, const char* target, bool ok) {
  std::printf("  %-46s %10.1f %-6s %-14s %s\n", what, value, unit, target, ok ? "ok" : "MISSED");
  if (!ok) ++g_failures;
}

void Info(const char* what, double value, const char* unit) {
  std::printf("  %-46s %10.1f %-6s\n", what, value, unit);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s path/to/scnedit\n", argv[0]);
    return 2;
  }
  char* absolute = realpath(argv[1], nullptr);  // the program runs in a scratch directory
  if (absolute == nullptr) {
    std::perror(argv[1]);
    return 2;
  }
  const std::string binary = absolute;
  std::free(absolute);
  std::printf("pty measurer: %s in 80 x 50, TERM=xterm-256color\n", binary.c_str());

  std::vector<double> first_screens;
  std::size_t full_repaint = 0;
  long max_rss = 0;
  for (const Scenario& scenario : kScenarios) {
    const Result r = Run(binary, scenario);
    first_screens.push_back(r.first_screen_ms);
    full_repaint = std::max(full_repaint, r.first_screen_bytes);
    max_rss = std::max(max_rss, r.max_rss_kb);
    std::printf("%s\n", scenario.name);
    for (std::size_t i = 0; i < r.measured.size(); ++i) {
      const Burst& b = r.measured[i];
      std::printf("  key %zu: %6zu bytes, first byte after %6.1f ms, settled after %6.1f ms\n",
                  i + 1, b.bytes.size(), b.first_ms, b.last_ms);
    }

    const std::string name = scenario.name;
    if (name == "ignored key") {
      for (const Burst& b : r.measured)
        Report("bytes for a key without a command", static_cast<double>(b.bytes.size()), "bytes",
               "(target 0)", b.bytes.empty());
    } else if (name == "about box") {
      const double both = static_cast<double>(r.measured[0].bytes.size() + r.measured[1].bytes.size());
      const double two_repaints = 2.0 * static_cast<double>(r.first_screen_bytes);
      Report("About box open + close", both, "bytes", "(< 1/3 of two)", both < two_repaints / 3.0);
      Info("  ... as a share of two full repaints", 100.0 * both / two_repaints, "%");
      Report("lone Esc in the About box to the screen's change", r.measured[1].first_ms, "ms",
             "(target < 50)", r.measured[1].first_ms >= 0 && r.measured[1].first_ms < 50);
    } else if (name.rfind("hex map cursor", 0) == 0) {
      const bool demo = name == "hex map cursor, demo";
      const std::size_t first_arrow = demo ? 0 : 1;
      if (!demo)
        Info("hex map editor opened (full 80 x 50 repaint)",
             static_cast<double>(r.measured[0].bytes.size()), "bytes");
      std::size_t most_bytes = 0, all_bytes = 0;
      std::vector<double> times;
      bool all_answered = true;
      for (std::size_t i = first_arrow; i < r.measured.size(); ++i) {
        most_bytes = std::max(most_bytes, r.measured[i].bytes.size());
        all_bytes += r.measured[i].bytes.size();
        times.push_back(r.measured[i].last_ms);
        all_answered = all_answered && r.measured[i].first_ms >= 0;
      }
      std::sort(times.begin(), times.end());
      const double median = times[times.size() / 2], slowest = times.back();
      Info("bytes per arrow key (mean)", static_cast<double>(all_bytes) / static_cast<double>(times.size()), "bytes");
      if (demo) {
        Report("bytes per arrow key in the hex map editor (most)", static_cast<double>(most_bytes),
               "bytes", "(target < 300)", all_answered && most_bytes < 300);
        Report("arrow key to the settled screen (median)", median, "ms", "(target < 2)",
               all_answered && median < 2.0);
        Info("arrow key to the settled screen (slowest)", slowest, "ms");
      } else {  // every panel value changes at every step: the bound, not the target
        Info("bytes per arrow key (most)", static_cast<double>(most_bytes), "bytes");
        Info("arrow key to the settled screen (median)", median, "ms");
      }
    } else if (name == "start with FILE") {
      Info("start to the settled first screen, FILE loaded", r.first_screen_ms, "ms");
      Report("exit code after Esc with nothing changed", r.exit_code, "", "(target 0)", r.exit_code == 0);
    } else if (name == "exit") {
      Report("exit code after Esc at the main menu", r.exit_code, "", "(target 0)", r.exit_code == 0);
      // 40 wipe steps of 2.5 ms, 12 bar steps of 20 ms, 80 sign steps of 15 ms: 1.54 s.
      const double animation = r.measured[0].last_ms;
      Report("Esc to the end of the exit animation", animation, "ms", "(1540 to 1800)",
             animation >= 1540 && animation < 1800);
    } else if (name == "exit, a key during the animation") {
      const double rest = r.measured[1].last_ms;
      Report("a key during the exit animation to its end", rest, "ms", "(target < 50)",
             rest >= 0 && rest < 50);
      Report("exit code after the key", r.exit_code, "", "(target 0)", r.exit_code == 0);
    }
  }

  std::sort(first_screens.begin(), first_screens.end());
  std::printf("whole run\n");
  Info("full repaint (the first screen)", static_cast<double>(full_repaint), "bytes");
  Report("start to the first complete main screen (median)",
         first_screens[first_screens.size() / 2], "ms", "(target < 30)",
         first_screens[first_screens.size() / 2] >= 0 && first_screens[first_screens.size() / 2] < 30);
  Report("peak memory (largest of the runs)", static_cast<double>(max_rss) / 1024.0, "MB",
         "(target < 10)", max_rss < 10 * 1024);
  return g_failures == 0 ? 0 : 1;
}
