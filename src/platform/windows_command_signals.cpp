// The console's control events in place of the signals (platform/command_signals.h).
#include <windows.h>

#include <atomic>
#include <cstdlib>

#include "platform/command_signals.h"

namespace radix {

namespace {

std::atomic<int> noting{0};
std::atomic<int> noted_code{0};

// The handler runs in a thread of its own.
BOOL WINAPI OnCommandControlEvent(DWORD event) {
  const int code = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? 130 : 129;
  if (noting.load() == 0) std::_Exit(code);
  int none = 0;
  noted_code.compare_exchange_strong(none, code);
  return TRUE;
}

}  // namespace

void CatchCommandSignals() { SetConsoleCtrlHandler(OnCommandControlEvent, TRUE); }

SignalsNoted::SignalsNoted() { ++noting; }
SignalsNoted::~SignalsNoted() { --noting; }

int NotedSignalCode() { return noted_code.load(); }

void StopIfSignalled() {
  if (const int code = noted_code.load(); code != 0) throw Interrupted{code};
}

}  // namespace radix
