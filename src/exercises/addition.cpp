#include "exercises/addition.h"

#include "core/arithmetic_solvers.h"
#include "exercises/arithmetic_report.h"

Outcome AddByWayOfDecimal(Session& session) { return SolveTypedDecimals(session, SolveAdditionByDecimal); }

Outcome AddDirectly(Session& session) { return SolveTypedNumerals(session, SolveAdditionDirect); }
