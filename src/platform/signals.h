// SIGTERM, SIGHUP and SIGINT end the program in order: the handler only notes
// the signal, and the console ends the program (EndProgram with 128 + the
// signal's number) at its next wait for a key, which the signal interrupts.
// SIGXFSZ is ignored, so that passing the file-size limit is a failed write,
// and SIGPIPE, so that a closed screen output never cuts a report short.
#pragma once

void CatchEndingSignals();
// Ends the program when one of those signals has come.
void EndOnPendingSignal();
