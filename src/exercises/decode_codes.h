// Character codes in any base back to text, by the DOS or the Windows table.
#pragma once

#include "exercises/outcome.h"

struct Session;

// Reads codes in the chosen base until one rounds to zero and writes one report
// line for each: the code as typed and its character.
Outcome DecodeDosCodes(Session& session);
Outcome DecodeWindowsCodes(Session& session);
