// What the old-style arithmetic operations share until the menus run the
// exercises: the solvers write the report, these ask and end as before.
#pragma once

#include <cstdint>
#include <string>

#include "core/arithmetic_solvers.h"

class TextFile;
class StringSink;

// The two numbers in the base as typed.
TypedPair AskTypedPair(uint8_t base);
// The scratch lines appended to tempfile.tmp, then the closing message or,
// for a mismatch (whose lines the report holds), its message on the screen.
void EndOldReport(TextFile& report, const StringSink& scratch, CheckResult check, uint8_t kind);
