// The ending signals of the commands (radix solve, check, variants and show):
// SIGINT, SIGTERM, SIGHUP and SIGQUIT end them with 128 + the signal's number
// (Ctrl+C and Ctrl+Break 130, closing the console 129 on Windows). While no
// file of the command's is being written, the program ends at once; while one
// is (SignalsNoted), the signal is only noted, and the writer, which looks at
// it between its steps, abandons what it was writing and ends. SIGPIPE never
// kills a command: a write to a closed standard output fails and is told as
// any failed write, one to a closed standard error is lost.
#pragma once

namespace radix {

// Thrown where a command stops after an ending signal.
struct Interrupted {
  int code;  // the exit code, 128 + the signal
};

void CatchCommandSignals();

// While one lives, an ending signal is noted and the program runs on.
class SignalsNoted {
 public:
  SignalsNoted();
  ~SignalsNoted();
  SignalsNoted(const SignalsNoted&) = delete;
  SignalsNoted& operator=(const SignalsNoted&) = delete;
};

// The exit code of the signal noted; 0 when none came.
int NotedSignalCode();
// Throws Interrupted when a signal was noted.
void StopIfSignalled();

}  // namespace radix
