#include <unistd.h>

#include <csignal>

#include "platform/command_signals.h"

namespace radix {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

volatile std::sig_atomic_t noting = 0;  // how many SignalsNoted live
volatile std::sig_atomic_t noted_code = 0;

void OnEndingSignal(int signal_number) {
  if (noting == 0) _exit(128 + signal_number);
  if (noted_code == 0) noted_code = 128 + signal_number;
}

}  // namespace

void CatchCommandSignals() {
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a write or a read under way goes on; the writer looks at the note after it
  for (int signal_number : kEndingSignals) sigaction(signal_number, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

SignalsNoted::SignalsNoted() { noting = noting + 1; }
SignalsNoted::~SignalsNoted() { noting = noting - 1; }

int NotedSignalCode() { return noted_code; }

void StopIfSignalled() {
  if (noted_code != 0) throw Interrupted{noted_code};
}

}  // namespace radix
