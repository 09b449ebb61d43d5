#include "consoles/windows/win32/console_stop.h"

#include <windows.h>

#include <atomic>
#include <csignal>

#include "consoles/stop_requested.h"

namespace scn {

namespace {

std::atomic<int> g_pending{0};
HANDLE g_wake = nullptr;

int SignalOf(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: return SIGINT;
    case CTRL_BREAK_EVENT: return SIGBREAK;
    default: return SIGTERM;  // the window closed, the user logged off, the system shuts down
  }
}

// Runs in a thread of its own, which the system starts for the event.
BOOL WINAPI OnControlEvent(DWORD event) {
  int none = 0;
  if (g_pending.compare_exchange_strong(none, SignalOf(event))) SetEvent(g_wake);
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  Sleep(INFINITE);  // the system would end the program on return, before the copy is kept
  return TRUE;
}

}  // namespace

void console_stop::Arm() {
  if (g_wake != nullptr) return;
  g_wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnControlEvent, TRUE);
}

void* console_stop::WakeEvent() { return g_wake; }

int stop_request::Pending() { return g_pending.load(); }

void stop_request::EndBy(int) {
  // What a console program stopped by Ctrl-C ends with; the same for every request, as the
  // system's own handler ends a program on each.
  ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

}  // namespace scn
