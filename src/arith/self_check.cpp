#include "arith/self_check.h"

#include <algorithm>
#include <cmath>

#include "settings/settings.h"

namespace {

constexpr int kSignificantDigits = 11;

int IntegerDigits(long double magnitude) {
  if (magnitude < 1) return 0;
  return static_cast<int>(std::floor(std::log10(magnitude))) + 1;
}

}  // namespace

bool AgreeAtPrecision(Real result, Real expected) {
  long double larger = std::max(std::fabs(result), std::fabs(expected));
  int digits = std::min(EffectivePrecision(), kSignificantDigits - IntegerDigits(larger));
  long double scale = Exp(digits * Ln(10));
  return std::roundl(result * scale) == std::roundl(expected * scale);
}
