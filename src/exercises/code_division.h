// Binary division without restoring the remainder, in direct and complement
// codes: typed in decimal and converted, or typed in binary.
#pragma once

#include "exercises/outcome.h"

struct Session;

Outcome DivideInCodesByWayOfDecimal(Session& session);
Outcome DivideInCodesDirectly(Session& session);
