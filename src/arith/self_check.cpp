#include "arith/self_check.h"

#include "core/real.h"
#include "convert/convert_to_decimal.h"

namespace {

// One unit of the last digit place of a numeral: base^-(digits after the point).
Real LastPlaceUnit(uint8_t base, const std::string& numeral) {
  const size_t point = numeral.find_first_of(".,");
  const int places = point == std::string::npos ? 0 : static_cast<int>(numeral.size() - point - 1);
  return Real(1, IntegerPower(base, places));
}

}  // namespace

bool SumIsRight(uint8_t base, const std::string& a, const std::string& b, const std::string& sum) {
  return NumeralValue(base, sum) == NumeralValue(base, a) + NumeralValue(base, b);
}

bool ProductIsRight(uint8_t base, const std::string& a, const std::string& b, const std::string& product) {
  return NumeralValue(base, product) == NumeralValue(base, a) * NumeralValue(base, b);
}

bool QuotientIsRight(uint8_t base, const std::string& a, const std::string& b, const std::string& quotient) {
  const Real exact = NumeralValue(base, a) / NumeralValue(base, b);
  const Real result = NumeralValue(base, quotient);
  if (result != 0 && (result < 0) != (exact < 0)) return false;
  const Real shortfall = abs(exact) - abs(result);
  return shortfall >= 0 && shortfall <= LastPlaceUnit(base, quotient);
}
