// The key reader over real terminfo entries: curses reads the bytes a terminal sends from a pipe,
// with the reader's own sequences bound as at start-up, and each input must give its keys.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "consoles/terminal/ncurses_key_reader.h"

namespace scn {
namespace {

// The entries the program is used with: the emulators' own, the multiplexers', the consoles' and
// the old hardware terminals' that emulators offer.
constexpr const char* kTerminals[] = {
    "xterm",        "xterm-256color", "xterm-16color", "xterm-color",    "tmux",
    "tmux-256color", "screen",        "screen-256color", "linux",        "vt100",
    "vt102",        "vt220",          "rxvt",          "rxvt-256color",  "rxvt-unicode",
    "rxvt-unicode-256color", "putty", "putty-256color", "konsole",       "gnome",
    "gnome-256color", "st",           "st-256color",   "alacritty",      "kitty",
    "Eterm",        "mintty",         "ms-terminal",   "iterm2",         "cygwin",
    "ansi"};

// A curses screen of type `term` reading from a pipe, set up as the console sets up its own.
class PipeTerminal {
 public:
  explicit PipeTerminal(const char* term) {
    std::setlocale(LC_ALL, "C.UTF-8");
    if (pipe(fds_) != 0) throw std::runtime_error("no pipe");
    in_ = fdopen(fds_[0], "r");
    out_ = std::fopen("/dev/null", "w");
    screen_ = newterm(term, out_, in_);
    if (screen_ == nullptr) throw std::runtime_error(std::string("no terminfo entry ") + term);
    set_term(screen_);
    set_escdelay(25);
    raw();
    noecho();
    nonl();
    reader_.Start();
  }
  ~PipeTerminal() {
    endwin();
    delscreen(screen_);
    std::fclose(in_);
    std::fclose(out_);
  }
  PipeTerminal(const PipeTerminal&) = delete;
  PipeTerminal& operator=(const PipeTerminal&) = delete;

  // Every key the bytes give, read until the input ends.
  std::vector<KeyCode> KeysOf(const std::string& bytes) {
    if (write(fds_[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("short write");
    close(fds_[1]);
    std::vector<KeyCode> keys;
    for (;;) {
      const NcursesKeyReader::Input input = reader_.ReadOnce();
      if (input.failed) return keys;
      if (input.key != key::None) keys.push_back(input.key);
    }
  }

 private:
  int fds_[2] = {-1, -1};
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  SCREEN* screen_ = nullptr;
  NcursesKeyReader reader_;
};

struct Case {
  const char* bytes;
  std::vector<KeyCode> keys;
};

// Input that gives the same keys under every entry.
const Case kEveryTerminal[] = {
    {"\t\r", {key::Tab, key::Enter}},
    // Ctrl-J is a control character, not Enter; Backspace either way.
    {"\n", {10}},
    {"\x7f\b", {key::Backspace, key::Backspace}},
    // Typed characters: their code page 437 byte, never the key of the same code.
    {"\xc2\xa3", {TypedChar(156)}},                         // the pound sign
    {"\xc3\xa1", {TypedChar(160)}},                         // a-acute, not Alt-D
    {"\xc3\xa4", {TypedChar(132)}},                         // a-umlaut, not the right button
    {"\xc3\x9c\xc2\xbd", {TypedChar(154), TypedChar(171)}},  // U-umlaut, one half
    {"\xe2\x95\x97", {TypedChar(187)}},                     // a frame corner, not F1
    {"\xe2\x82\xac", {key::Untypable}},                     // the euro sign: no such byte
    {"a~ ", {'a', '~', ' '}},
    // Alt-letters as Esc + letter; Esc alone.
    {"\x1b" "d", {key::AltD}},
    {"\x1b" "e", {key::AltE}},
    {"\x1b", {key::Esc}},
};

TEST(TerminalKeys, EveryEntryGivesTheSameKeysForTypedInput) {
  for (const char* term : kTerminals) {
    for (const Case& c : kEveryTerminal) {
      PipeTerminal terminal(term);
      EXPECT_EQ(terminal.KeysOf(c.bytes), c.keys)
          << "TERM=" << term << " bytes " << testing::PrintToString(std::string(c.bytes));
    }
  }
}

struct Sequence {
  const char* bytes;
  KeyCode key;
};

// What nearly every emulator sends, whatever TERM says: the keypad in keypad-transmit mode, the
// cursor and function keys in their other forms, Shift with the grey keys (the plain key), Shift-Tab
// and the Ctrl-arrows.
const Sequence kUsualSequences[] = {
    {"\x1bOM", key::Enter},   {"\x1bOp", '0'},          {"\x1bOq", '1'},
    {"\x1bOr", '2'},          {"\x1bOs", '3'},          {"\x1bOt", '4'},
    {"\x1bOu", '5'},          {"\x1bOv", '6'},          {"\x1bOw", '7'},
    {"\x1bOx", '8'},          {"\x1bOy", '9'},          {"\x1bOk", '+'},
    {"\x1bOm", '-'},          {"\x1bOj", '*'},          {"\x1bOo", '/'},
    {"\x1bOn", '.'},          {"\x1bOl", ','},          {"\x1b[Z", key::ShiftTab},
    {"\x1b[A", key::Up},      {"\x1b[B", key::Down},    {"\x1b[C", key::Right},
    {"\x1b[D", key::Left},    {"\x1bOA", key::Up},      {"\x1bOB", key::Down},
    {"\x1bOC", key::Right},   {"\x1bOD", key::Left},    {"\x1b[1~", key::Home},
    {"\x1b[4~", key::End},    {"\x1b[H", key::Home},    {"\x1b[F", key::End},
    {"\x1b[2~", key::Ins},    {"\x1b[3~", key::Del},    {"\x1b[5~", key::PgUp},
    {"\x1b[6~", key::PgDn},   {"\x1bOP", key::F1},      {"\x1bOQ", key::F2},
    {"\x1bOR", key::F3},      {"\x1bOS", key::F4},      {"\x1b[15~", key::F5},
    {"\x1b[17~", key::F6},    {"\x1b[21~", key::F10},   {"\x1b[24~", key::F12},
    {"\x1b[1;5D", key::CtrlLeft}, {"\x1b[1;5C", key::CtrlRight},
    {"\x1b[1;2A", key::Up},   {"\x1b[1;2B", key::Down}, {"\x1b[1;2C", key::Right},
    {"\x1b[1;2D", key::Left}, {"\x1b[1;2H", key::Home}, {"\x1b[1;2F", key::End},
    {"\x1b[5;2~", key::PgUp}, {"\x1b[6;2~", key::PgDn}, {"\x1b[2;2~", key::Ins},
    {"\x1b[3;2~", key::Del},
};

struct EntryKey {
  const char* capability;
  KeyCode key;
};

// The keys the program reads, by the terminfo capability that names each one's sequence.
const EntryKey kEntryKeys[] = {
    {"kf1", key::F1},
    {"kf2", 188},
    {"kf3", 189},
    {"kf4", 190},
    {"kf5", key::F5},
    {"kf6", 192},
    {"kf7", 193},
    {"kf8", 194},
    {"kf9", 195},
    {"kf10", key::F10},
    {"kf11", 139},
    {"kf12", 140},
    {"kf13", 128 + 84},  // Shift-F1
    {"kf22", 128 + 93},  // Shift-F10
    {"kcuu1", key::Up},
    {"kcud1", key::Down},
    {"kcub1", key::Left},
    {"kcuf1", key::Right},
    {"khome", key::Home},
    {"kend", key::End},
    {"kpp", key::PgUp},
    {"knp", key::PgDn},
    {"kich1", key::Ins},
    {"kdch1", key::Del},
    {"kcbt", key::ShiftTab},
    {"kent", key::Enter},
    {"kbs", key::Backspace},
    {"kri", key::Up},
    {"kind", key::Down},
    {"kLFT", key::Left},
    {"kRIT", key::Right},
    {"kHOM", key::Home},
    {"kEND", key::End},
    {"kLFT5", key::CtrlLeft},
    {"kRIT5", key::CtrlRight},
};

// The sequence an entry names for a capability; empty when it names none.
std::string EntryString(const char* capability) {
  const char* value = tigetstr(capability);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// Every sequence to try under one entry, with its key: the usual ones, and over them the entry's
// own, which come first where the two share a sequence (vt100's F5 is xterm's keypad 4).
std::map<std::string, KeyCode> ExpectedKeys(const char* term) {
  PipeTerminal terminal(term);  // for its entry
  std::map<std::string, KeyCode> expected;
  for (const Sequence& s : kUsualSequences) expected[s.bytes] = s.key;
  for (const EntryKey& e : kEntryKeys) {
    const std::string own = EntryString(e.capability);
    if (!own.empty()) expected[own] = e.key;
  }
  return expected;
}

TEST(TerminalKeys, AnEntrysOwnKeysComeFirstAndTheUsualSequencesFillIn) {
  for (const char* term : kTerminals) {
    for (const auto& [bytes, key] : ExpectedKeys(term)) {
      PipeTerminal terminal(term);
      EXPECT_EQ(terminal.KeysOf(bytes), std::vector<KeyCode>{key})
          << "TERM=" << term << " bytes " << testing::PrintToString(bytes);
    }
  }
}

// Sequences of one entry that other entries do not send.
TEST(TerminalKeys, EachEntryItsOwnSequences) {
  struct OwnCase {
    const char* term;
    Case c;
  };
  const OwnCase cases[] = {
      {"linux", {"\x1b[[A\x1b[[E", {key::F1, key::F5}}},
      {"linux", {"\x1b\t", {key::ShiftTab}}},
      {"xterm", {"\x1bOH\x1bOF", {key::Home, key::End}}},
      {"vt100", {"\b", {key::Backspace}}},
  };
  for (const OwnCase& o : cases) {
    PipeTerminal terminal(o.term);
    EXPECT_EQ(terminal.KeysOf(o.c.bytes), o.c.keys) << "TERM=" << o.term;
  }
}

}  // namespace
}  // namespace scn
