// Addition of two numbers in a base: typed in decimal and converted, or typed in the base.
#pragma once

#include "exercises/outcome.h"

struct Session;

Outcome AddByWayOfDecimal(Session& session);
Outcome AddDirectly(Session& session);
