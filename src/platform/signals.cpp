#include "platform/signals.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "platform/program_exit.h"

namespace radix {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// Signals that end a program by default but mean nothing to this one: a stray
// one (kill -USR1, a timer of someone else's) must not end it midway.
constexpr int kStraySignals[] = {SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGPOLL};
// How long the end after a signal may take before it is cut short: a
// terminal or a pipe that no one reads must not hold the program.
constexpr long kEndingMs = 50;
// How long the farewell waits for an output that takes nothing (a terminal
// whose output has just been started again takes it soon).
constexpr int kFarewellWaitMs = 25;

volatile std::sig_atomic_t at_key_wait = 0;
volatile std::sig_atomic_t pending_signal = 0;
volatile std::sig_atomic_t ending_code = 0;

// Fires a real-time signal of its own when an end after a signal has taken
// kEndingMs: no signal that another process may send stands for it.
timer_t ending_deadline{};
bool deadline_made = false;

int terminal_descriptor = -1;
termios saved_modes{};

// Two farewell texts: the handler reads the current one while the other is
// replaced, so that it never meets a text half written.
std::string farewells[2];
std::atomic<int> current_farewell{0};

void WriteAll(int descriptor, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(descriptor, data, size);
    if (written <= 0) return;
    data += written;
    size -= static_cast<size_t>(written);
  }
}

void PutTerminalModesBack() {
  if (terminal_descriptor >= 0) tcsetattr(terminal_descriptor, TCSANOW, &saved_modes);
}

// From here on the program ends with this code within kEndingMs, whatever its
// output does: the deadline's signal interrupts a write or a wait for the
// terminal that blocks.
void StartEnding(int code) {
  ending_code = code;
  if (!deadline_made) return;
  itimerspec deadline{};
  deadline.it_value.tv_nsec = kEndingMs * 1000000L;
  timer_settime(ending_deadline, 0, &deadline, nullptr);
}

void OnEndingDeadline(int) {
  PutTerminalModesBack();
  _exit(ending_code);
}

// The farewell is skipped when the output takes nothing (a terminal whose
// reader has stopped, a full pipe); a write that blocks midway is cut short by
// the deadline.
void WriteFarewell() {
  const std::string& farewell = farewells[current_farewell.load()];
  if (farewell.empty()) return;
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  if (poll(&output, 1, kFarewellWaitMs) != 1 || (output.revents & POLLOUT) == 0) return;
  WriteAll(STDOUT_FILENO, farewell.data(), farewell.size());
}

void OnEndingSignal(int signal_number) {
  if (at_key_wait) {
    pending_signal = signal_number;
    return;
  }
  StartEnding(128 + signal_number);
  PutTerminalModesBack();
  if (terminal_descriptor >= 0) tcflow(terminal_descriptor, TCOON);  // output stopped (Ctrl+S) takes nothing
  WriteFarewell();
  _exit(128 + signal_number);
}

int EndingDeadlineSignal() { return SIGRTMIN; }

void MakeEndingDeadline() {
  struct sigaction action {};
  action.sa_handler = OnEndingDeadline;
  sigaction(EndingDeadlineSignal(), &action, nullptr);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = EndingDeadlineSignal();
  deadline_made = timer_create(CLOCK_MONOTONIC, &event, &ending_deadline) == 0;
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  return set;
}

}  // namespace

void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  action.sa_mask = EndingSignalSet();  // one handler at a time
  action.sa_flags = 0;                 // no SA_RESTART: the wait for a key returns, so the signal is seen at once
  for (int signal_number : kEndingSignals) sigaction(signal_number, &action, nullptr);
  if (!deadline_made) MakeEndingDeadline();
  for (int signal_number : kStraySignals) std::signal(signal_number, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // A reader of the screen output that goes away (radix | head) must not kill
  // the program in the middle of writing a report.
  std::signal(SIGPIPE, SIG_IGN);
}

void KeepCallsGoingOnResize() {
  struct sigaction action {};
  if (sigaction(SIGWINCH, nullptr, &action) != 0) return;
  if (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) return;
  action.sa_flags |= SA_RESTART;
  sigaction(SIGWINCH, &action, nullptr);
}

void SaveTerminalModes(int terminal) {
  if (tcgetattr(terminal, &saved_modes) == 0) terminal_descriptor = terminal;
}

void SetFarewell(std::string text) {
  int next = 1 - current_farewell.load();
  farewells[next] = std::move(text);
  current_farewell.store(next);
}

// The ending signals are let in only inside ppoll, which unblocks them and
// waits in one step: a signal that comes just before the wait cannot be
// missed by it.
bool WaitForInput(int descriptor, int timeout_ms) {
  sigset_t ending = EndingSignalSet();
  sigset_t others;
  sigprocmask(SIG_BLOCK, &ending, &others);
  at_key_wait = 1;
  pollfd input{descriptor, POLLIN, 0};
  timespec timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
  int ready = ppoll(&input, 1, timeout_ms < 0 ? nullptr : &timeout, &others);
  sigprocmask(SIG_SETMASK, &others, nullptr);
  at_key_wait = 0;
  if (pending_signal != 0) {
    StartEnding(128 + pending_signal);
    EndProgram(128 + pending_signal);
  }
  return ready != 0;
}

}  // namespace radix
