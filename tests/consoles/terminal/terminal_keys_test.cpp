// The key reader over real terminfo entries: curses reads the bytes a terminal sends from a pipe,
// with the reader's own sequences bound as at start-up, and each input must give its keys.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "consoles/terminal/ncurses_key_reader.h"

namespace scn {
namespace {

constexpr const char* kTerminals[] = {"xterm",           "xterm-256color", "tmux-256color",
                                      "screen-256color", "linux",          "vt100"};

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

// What every terminal's bytes give, whatever its entry names them.
const Case kEveryTerminal[] = {
    // The keypad in keypad-transmit mode: Enter, digits and signs.
    {"\x1bOM", {key::Enter}},
    {"\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt", {'0', '1', '2', '3', '4'}},
    {"\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy", {'5', '6', '7', '8', '9'}},
    {"\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn", {'+', '-', '*', '/', '.'}},
    // The form keys by their usual sequences.
    {"\x1b[Z", {key::ShiftTab}},
    {"\t\r", {key::Tab, key::Enter}},
    {"\x1b[A\x1b[B\x1b[C\x1b[D", {key::Up, key::Down, key::Right, key::Left}},
    {"\x1bOA\x1bOB\x1bOC\x1bOD", {key::Up, key::Down, key::Right, key::Left}},
    {"\x1b[1~\x1b[4~\x1b[H\x1b[F", {key::Home, key::End, key::Home, key::End}},
    {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {key::Ins, key::Del, key::PgUp, key::PgDn}},
    {"\x1b[1;5D\x1b[1;5C", {key::CtrlLeft, key::CtrlRight}},
    {"\x1bOP\x1bOQ\x1bOR\x1bOS", {key::F1, key::F2, key::F3, key::F4}},
    {"\x1b[15~\x1b[17~\x1b[21~\x1b[24~", {key::F5, key::F6, key::F10, key::F12}},
    // Shift with the grey cursor keys is the plain key.
    {"\x1b[1;2A\x1b[1;2B\x1b[1;2C\x1b[1;2D", {key::Up, key::Down, key::Right, key::Left}},
    {"\x1b[1;2H\x1b[1;2F\x1b[5;2~\x1b[6;2~", {key::Home, key::End, key::PgUp, key::PgDn}},
    {"\x1b[2;2~\x1b[3;2~", {key::Ins, key::Del}},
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

TEST(TerminalKeys, EveryEntryGivesTheSameKeys) {
  for (const char* term : kTerminals) {
    for (const Case& c : kEveryTerminal) {
      PipeTerminal terminal(term);
      EXPECT_EQ(terminal.KeysOf(c.bytes), c.keys) << "TERM=" << term << " bytes " << testing::PrintToString(std::string(c.bytes));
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
