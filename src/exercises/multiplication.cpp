#include "exercises/multiplication.h"

#include "core/arithmetic_solvers.h"
#include "exercises/arithmetic_report.h"

Outcome MultiplyByWayOfDecimal(Session& session) { return SolveTypedDecimals(session, SolveMultiplicationByDecimal); }

Outcome MultiplyDirectly(Session& session) { return SolveTypedNumerals(session, SolveMultiplicationDirect); }
