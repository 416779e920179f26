// The console's control events on Windows, in place of the signals of Linux
// (platform/signals.h, whose CatchEndingSignals and WaitForInput radix.exe has
// too). Ctrl+Break and Ctrl+C end the program with 130, closing the console
// window, logging off or shutting down with 129. At a key wait of the Windows
// console the event is only noted and the program ends in order (EndProgram);
// anywhere else the handler ends it at once, giving the console its modes back.
// In the Windows console Ctrl+C is a key (3), as in a Unix terminal; where the
// console still sends it as an event (Wine does), the event becomes that key.
#pragma once

#include <windows.h>

namespace radix {

// Ctrl+C events become the key 3 from here on; the console's input modes of
// the start are put back when an event ends the program.
void TakeCtrlCAsKey(HANDLE input, DWORD saved_input_mode);
// Whether a Ctrl+C event waits to be read as a key (taken when true).
bool TakeCtrlCKey();

// Between these two calls the Windows console waits for a key (with nothing
// that may throw in between): an event that came before or during the wait
// ends the program in order at either call.
void BeginConsoleKeyWait();
void EndConsoleKeyWait();
// Signalled when an event comes, so that the key wait looks at once.
HANDLE ControlEventCame();

}  // namespace radix
