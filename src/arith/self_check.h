// The self-check of the arithmetic done by way of decimal: the result read back
// into decimal against the same operation done on the decimal numbers.
#pragma once

#include "common/real.h"

// Whether the two values agree at Precision digits after the point: both are
// scaled by 10 to the power Precision and rounded to whole numbers, halves away
// from zero. The rounding is done in long double, so that values of any size
// the input allows compare without overflow and equal values always agree.
bool AgreeAtPrecision(Real result, Real expected);
