// Decimal to any base: asks the base and a decimal number that fits the ladder.
#pragma once

#include "exercises/outcome.h"

struct Session;

Outcome ConvertDecimalToBase(Session& session);
