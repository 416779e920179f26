#include "platform/signals.h"

#include <csignal>

#include "platform/program_exit.h"

namespace {

volatile std::sig_atomic_t pending_signal = 0;

void NoteSignal(int signal_number) { pending_signal = signal_number; }

}  // namespace

void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking read returns, so the signal is seen at once
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal_number, &action, nullptr);
  // A file that passes the file-size limit must fail its write (and end the
  // program through the orderly path), not kill the program on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  // A reader of the screen output that goes away (radix | head) must not kill
  // the program in the middle of writing a report.
  std::signal(SIGPIPE, SIG_IGN);
}

void EndOnPendingSignal() {
  if (pending_signal != 0) EndProgram(128 + pending_signal);
}
