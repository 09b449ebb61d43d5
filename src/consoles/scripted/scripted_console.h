#pragma once
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "screen/console.h"

namespace scn {

// Thrown when a journey asks for more keys than its script holds: a test must fail, never hang.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A byte of a key script written as text: a control character is its key ("\r" is Enter),
// any other byte is typed as that code page 437 character.
constexpr KeyCode KeyOfScriptByte(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte < 32 ? byte : TypedChar(byte);
}

// A console for tests: keys come from a list; pauses do not sleep; beeps are counted; the screen
// is recorded each time a key is asked for, so a test can look at any moment of a journey. A
// wait for another program takes its time for real, the test told of each (OnWait).
class ScriptedConsole : public Console {
 public:
  ScriptedConsole() = default;
  ScriptedConsole(std::initializer_list<KeyCode> keys) : keys_(keys) {}
  explicit ScriptedConsole(std::vector<KeyCode> keys) : keys_(std::move(keys)) {}

  void Add(std::initializer_list<KeyCode> keys) { keys_.insert(keys_.end(), keys); }
  void AddText(const std::string& text);  // each byte as its own key (KeyOfScriptByte)

  void Present(const TextScreen& screen) override;
  KeyCode GetKey(const TextScreen& screen) override;
  bool Pause(const TextScreen& screen, std::chrono::microseconds time) override;
  void Wait(const TextScreen& screen, std::chrono::microseconds time) override;
  void Beep() override { ++beeps_; }
  // Called with the screen shown at each wait, before its time passes.
  void OnWait(std::function<void(const TextScreen&)> told) { on_wait_ = std::move(told); }

  int Beeps() const { return beeps_; }
  int TotalPauseMs() const { return static_cast<int>(total_pause_.count() / 1000); }
  std::size_t Pauses() const { return pauses_; }
  // A key pressed during pause number `index` (from 0): that pause ends at once.
  void PressDuringPause(std::size_t index) { key_at_pause_ = index; }
  std::size_t KeysUsed() const { return next_; }
  std::size_t KeysLeft() const { return keys_.size() - next_; }
  // The screen as it stood when key `index` (0-based) was asked for.
  const TextScreen& ScreenAtKey(std::size_t index) const { return screens_.at(index); }
  const TextScreen& LastPresented() const { return last_presented_; }

 private:
  std::vector<KeyCode> keys_;
  std::size_t next_ = 0;
  std::vector<TextScreen> screens_;
  TextScreen last_presented_;
  int beeps_ = 0;
  std::chrono::microseconds total_pause_{0};
  std::size_t pauses_ = 0;
  std::size_t key_at_pause_ = static_cast<std::size_t>(-1);
  std::function<void(const TextScreen&)> on_wait_;
};

}  // namespace scn
