// Text to character codes in any base, by the DOS or the Windows table.
#pragma once

#include "exercises/outcome.h"

struct Session;

// Reads keys until Enter and writes one report line for each character: the
// character, its code in decimal and the code in the chosen base.
Outcome EncodeDosText(Session& session);
Outcome EncodeWindowsText(Session& session);
