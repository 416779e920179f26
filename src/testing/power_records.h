// The exact count of digits in the record of a sum of powers: the big
// integer itself worked out and written in the base, against which the
// pages' counts by the patterns of powers are proved.
#pragma once

#include "core/digit_counts.h"

namespace radix {

long long ExactCount(const PowerSum& sum, const DigitQuery& query);

}  // namespace radix
