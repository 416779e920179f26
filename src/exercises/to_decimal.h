// Any base to decimal: asks the base and a number in it.
#pragma once

#include "exercises/outcome.h"

struct Session;

Outcome ConvertBaseToDecimal(Session& session);
