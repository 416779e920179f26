#include "testing/exact_values.h"

#include <stdexcept>
#include <string>

namespace radix {

Real Decimal(std::string_view text) {
  Real value;
  if (!ParseDecimal(text, value)) throw std::invalid_argument("not a decimal: " + std::string(text));
  return value;
}

}  // namespace radix
