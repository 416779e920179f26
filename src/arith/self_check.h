// The self-check of the arithmetic done by way of decimal: the result read back
// into decimal against the same operation done on the decimal numbers.
#pragma once

#include "common/real.h"

// Whether the two values agree at Precision digits after the point: both are
// scaled by 10 to the power Precision and rounded to whole numbers, halves away
// from zero, in long double, so that values of any size compare without
// overflow. Where Precision digits after the point would go beyond the 11
// significant digits that a real holds and the reports write, the rounding is
// made at the 11th significant digit of the larger value instead, so that
// large results the reports show as equal also compare equal.
bool AgreeAtPrecision(Real result, Real expected);
