#include "arith/self_check.h"

#include <cmath>

#include "settings/settings.h"

bool AgreeAtPrecision(Real result, Real expected) {
  long double scale = Exp(EffectivePrecision() * Ln(10));
  return std::roundl(result * scale) == std::roundl(expected * scale);
}
