// SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program with 128 + the signal's
// number, wherever it is. At a key wait (WaitForInput) the signal is only
// noted and the program ends through its orderly path: the console ends it
// (EndProgram) and main() gives the terminal back. Anywhere else (a
// computation, a blocked open, read or write) the handler ends the program
// itself, with async-signal-safe calls only: it puts back the terminal modes
// saved at start, writes the farewell text that the console has prepared (the
// terminal's reset sequences and the last screen) and calls _exit. Either way
// the end takes at most 50 ms: an output that takes nothing (a terminal whose
// reader has stopped, a pipe that no one reads) gets no farewell, and a write
// or a wait for the terminal that blocks past that is cut short, the terminal
// modes put back all the same.
// SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF and SIGPOLL, which mean
// nothing to the program, are ignored: it runs on. SIGXFSZ is ignored, so
// that passing the file-size limit is a failed write, and SIGPIPE, so that a
// closed screen output never cuts a report short.
#pragma once

#include <string>

namespace radix {

void CatchEndingSignals();
// Curses's handler of window resizes interrupts blocking calls; this makes
// them go on (an open of a file must not fail because the window changed).
// The wait for a key still returns on a resize.
void KeepCallsGoingOnResize();

// The terminal modes that the handler puts back; from the terminal on this
// descriptor, read now, before the console changes them.
void SaveTerminalModes(int terminal);
// What the handler writes to standard output when it ends the program itself;
// replaces the earlier text (none at start).
void SetFarewell(std::string text);

// A key wait: waits until the descriptor has input (true) or timeout_ms has
// passed (false; -1 waits without end). A signal that comes meanwhile ends
// the program in order; other interruptions, a window resize among them, give
// true as well, so that the caller looks at once.
bool WaitForInput(int descriptor, int timeout_ms);

}  // namespace radix
