// What the arithmetic exercises share: asking for their numbers and ending
// their reports.
#pragma once

#include <string>

#include "core/arithmetic_solvers.h"
#include "exercises/outcome.h"

class StringSink;
class TextFile;
struct Session;

// The two numbers in the base as typed.
TypedPair AskTypedPair(Session& session, int base);
// The report closed, the scratch lines (if any) appended to tempfile.tmp, and the outcome
// of the check (a mismatch's message shown).
Outcome EndReport(Session& session, TextFile& report, const StringSink& scratch, CheckResult check);
// The report closed and the division-by-zero screen shown.
Outcome EndWithDivisionByZero(Session& session, TextFile& report);
