/*
 * Plays a key list to the editor and keeps the screen of each key request, with no terminal
 * needed.
 */
#include "consoles/scripted/scripted_console.h"

#include <thread>

namespace scn {

void ScriptedConsole::AddText(const std::string& text) {
  for (char c : text) keys_.push_back(KeyOfScriptByte(c));
}

void ScriptedConsole::Present(const TextScreen& screen) { last_presented_ = screen; }

KeyCode ScriptedConsole::GetKey(const TextScreen& screen) {
  Present(screen);
  // Stored before the check, so a 3-key script that runs out still leaves a fourth screen.
  screens_.push_back(screen);
  if (next_ >= keys_.size())
    throw ScriptExhausted("the key script ran out after " + std::to_string(keys_.size()) +
                          " keys");
  return keys_[next_++];
}

bool ScriptedConsole::Pause(const TextScreen& screen, std::chrono::microseconds time) {
  Present(screen);
  total_pause_ += time;
  // Compares the count before this pause; the default index, the largest size_t, matches none in
  // practice.
  return pauses_++ == key_at_pause_;
}

void ScriptedConsole::Wait(const TextScreen& screen, std::chrono::microseconds time) {
  Present(screen);
  if (on_wait_) on_wait_(screen);
  std::this_thread::sleep_for(time);
}

}  // namespace scn
