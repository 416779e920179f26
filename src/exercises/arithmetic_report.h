// What the arithmetic exercises share: asking for their numbers and ending
// their reports.
#pragma once

#include <string>

#include "core/arithmetic_solvers.h"
#include "exercises/outcome.h"

class StringSink;
class TextSink;
class TextFile;
struct Session;

// The two numbers in the base as typed.
TypedPair AskTypedPair(Session& session, int base);
// A dividend and a divisor in decimal; a pair with a divisor other than zero
// that fits does not hold for is refused with the message (UTF-8) and asked again.
struct DecimalPair {
  Real x;
  Real y;
};
DecimalPair AskDividingDecimals(Session& session, bool (*fits)(const Real& x, const Real& y), const char* refusal);
// The report closed, the scratch lines (if any) appended to tempfile.tmp, and the outcome
// of the check (a mismatch's message shown).
Outcome EndReport(Session& session, TextFile& report, const StringSink& scratch, CheckResult check);
// The whole exercise of an addition or a multiplication: the report begun, the
// base and the two numbers asked for (decimals, or numerals of the base), the
// solution written, the report ended.
Outcome SolveTypedDecimals(Session& session, ByDecimalSolver solve);
Outcome SolveTypedNumerals(Session& session, DirectSolver solve);
// The report closed and the division-by-zero screen shown.
Outcome EndWithDivisionByZero(Session& session, TextFile& report);
