// The main menu's loop: keys without a command, and Esc with the exit animation.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/screen_text.h"
#include "support/shell_run.h"

namespace scn {
namespace {

TEST(MainMenu, KeysWithoutACommandChangeNothing) {
  const std::vector<KeyCode> keys = {'a', 'Z', '1', ' ', key::Enter, key::Tab, key::Backspace,
                                     key::Up, key::Down, key::Left, key::Right, key::Home,
                                     key::PgDn, key::Del, key::F10, key::F11, key::F12,
                                     key::ShiftTab, key::AltD, key::CtrlLeft, 3, 26, 28,
                                     128, 129, 130, 131, 132, 133, 255};
  ScriptedConsole console(keys);
  App app(console);
  ASSERT_FALSE(test::RunScripted(app));
  ASSERT_EQ(console.KeysUsed(), keys.size());
  for (std::size_t i = 1; i <= keys.size(); ++i)
    EXPECT_TRUE(console.ScreenAtKey(i).SameView(console.ScreenAtKey(0))) << "after key " << int(keys[i - 1]);
  EXPECT_EQ(console.Beeps(), 0);
}

// Records the screen at every pause of the animation.
class PauseRecorder : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  bool Pause(const TextScreen& screen, std::chrono::microseconds time) override {
    frames.push_back({time, screen});
    return ScriptedConsole::Pause(screen, time);
  }
  struct Frame {
    std::chrono::microseconds time;
    TextScreen screen;
  };
  std::vector<Frame> frames;
};

bool AllBlank(const TextScreen& s, std::uint8_t attr, int except_column = 0, int except_row = 0) {
  for (int row = 1; row <= s.Rows(); ++row)
    for (int column = 1; column <= 80; ++column)
      if (!(column == except_column && row == except_row) &&
          (s.ReadCharAt(column, row) != ' ' || s.ReadAttrAt(column, row) != attr))
        return false;
  return true;
}

TEST(MainMenu, EscPlaysTheExitAnimationAndEnds) {
  PauseRecorder console{key::Esc};
  App app(console);
  ASSERT_TRUE(test::RunScripted(app));
  EXPECT_EQ(console.KeysUsed(), 1u);
  const auto& frames = console.frames;
  ASSERT_EQ(frames.size(), 40u + 12u + 80u);
  // The wipe's 1,000 cells a tenth of a millisecond each, taken a column's 25 at a time; the
  // bars 20 ms a step, the running sign 15 ms.
  using std::chrono::microseconds;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const microseconds expected{i < 40 ? 2500 : i < 52 ? 20000 : 15000};
    EXPECT_EQ(frames[i].time, expected) << "pause " << i;
  }
  EXPECT_EQ(console.TotalPauseMs(), 100 + 240 + 1200);
  // Half-way through the wipe the left and the right quarters are black, the middle is not.
  const TextScreen& half = frames[20].screen;
  EXPECT_EQ(half.ReadAttrAt(20, 1), 0x0F);
  EXPECT_EQ(half.ReadCharAt(20, 1), ' ');
  EXPECT_EQ(half.ReadCharAt(61, 25), ' ');
  EXPECT_EQ(half.ReadCharAt(40, 25), 205) << "the bottom band is still there";
  // The closing bars start on an all-black screen and meet at rows 12 and 13.
  EXPECT_TRUE(AllBlank(frames[40].screen, 0x0F));
  const TextScreen& bars_met = frames[51].screen;
  EXPECT_EQ(bars_met.ReadCharAt(40, 11), 186);
  EXPECT_EQ(bars_met.ReadCharAt(40, 14), 186);
  // The running sign starts with the degree sign at the centre; it ends at column 80.
  const TextScreen& run_start = frames[52].screen;
  EXPECT_EQ(run_start.ReadCharAt(40, 12), 248);
  EXPECT_TRUE(AllBlank(run_start, 0x0F, 40, 12));
  const TextScreen& run_mid = frames[52 + 45].screen;
  EXPECT_EQ(run_mid.ReadCharAt(45, 12), 236);
  EXPECT_EQ(run_mid.ReadAttrAt(45, 12), 0x0E);
  EXPECT_EQ(run_mid.ReadCharAt(40, 12), ' ') << "the sign wiped the degree sign";

  const TextScreen& last = console.LastPresented();
  EXPECT_TRUE(AllBlank(last, 0x07));
  EXPECT_EQ(last.Rows(), 25);
  EXPECT_EQ(last.GetCursorShape(), CursorShape::Underline);
}

// A key during the animation ends it at once, in every stage, with the screen as the whole
// animation leaves it.
TEST(MainMenu, AKeyDuringTheExitAnimationEndsItAtOnce) {
  for (const std::size_t pause : {0u, 20u, 45u, 100u, 131u}) {
    PauseRecorder console{key::Esc};
    console.PressDuringPause(pause);
    App app(console);
    ASSERT_TRUE(test::RunScripted(app)) << "pause " << pause;
    EXPECT_EQ(console.frames.size(), pause + 1) << "the animation went on after the key";
    EXPECT_EQ(console.KeysUsed(), 1u);
    const TextScreen& last = console.LastPresented();
    EXPECT_TRUE(AllBlank(last, 0x07)) << "pause " << pause;
    EXPECT_EQ(last.Rows(), 25);
    EXPECT_EQ(last.GetCursorShape(), CursorShape::Underline);
  }
}

}  // namespace
}  // namespace scn
