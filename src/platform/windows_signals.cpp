#include "platform/windows_signals.h"

#include <atomic>

#include "platform/program_exit.h"
#include "platform/signals.h"

namespace radix {

namespace {

std::atomic<bool> at_key_wait{false};
std::atomic<int> pending_exit_code{0};
std::atomic<int> pending_ctrl_c_keys{0};
std::atomic<bool> ctrl_c_is_key{false};
HANDLE console_input = nullptr;
DWORD saved_input_mode = 0;
HANDLE event_came = CreateEventW(nullptr, FALSE, FALSE, nullptr);

int ExitCodeOf(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: return 130;
    default: return 129;  // the window closed, logoff, shutdown
  }
}

// Runs in a thread of its own, which Windows starts for each event.
BOOL WINAPI OnControlEvent(DWORD event) {
  if (event == CTRL_C_EVENT && ctrl_c_is_key) {
    ++pending_ctrl_c_keys;
    SetEvent(event_came);
    return TRUE;
  }
  const int code = ExitCodeOf(event);
  if (at_key_wait) {
    pending_exit_code = code;
    SetEvent(event_came);
    // After the window closes Windows ends the process as soon as the handler
    // returns: the main thread ends it in order meanwhile.
    if (event != CTRL_BREAK_EVENT && event != CTRL_C_EVENT) Sleep(INFINITE);
    return TRUE;
  }
  if (console_input != nullptr) SetConsoleMode(console_input, saved_input_mode);
  ExitProcess(static_cast<UINT>(code));
}

void EndIfEventCame() {
  if (const int code = pending_exit_code.exchange(0); code != 0) EndProgram(code);
}

}  // namespace

void CatchEndingSignals() { SetConsoleCtrlHandler(OnControlEvent, TRUE); }

// Keys from a pipe or a file: the read blocks, so an event there ends the
// program at once (from the handler).
bool WaitForInput(int, int) {
  EndIfEventCame();
  return true;
}

void TakeCtrlCAsKey(HANDLE input, DWORD input_mode) {
  console_input = input;
  saved_input_mode = input_mode;
  ctrl_c_is_key = true;
}

bool TakeCtrlCKey() {
  int pending = pending_ctrl_c_keys.load();
  while (pending > 0) {
    if (pending_ctrl_c_keys.compare_exchange_weak(pending, pending - 1)) return true;
  }
  return false;
}

void BeginConsoleKeyWait() {
  EndIfEventCame();
  at_key_wait = true;
}

void EndConsoleKeyWait() {
  at_key_wait = false;
  EndIfEventCame();
}

HANDLE ControlEventCame() { return event_came; }

}  // namespace radix
