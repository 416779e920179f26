#include "testing/power_records.h"

#include <string>
#include <vector>

namespace radix {

namespace {

BigInt Power(BigInt base, int exponent) {
  BigInt result = 1;
  for (; exponent > 0; exponent /= 2) {
    if (exponent % 2 == 1) result *= base;
    base *= base;
  }
  return result;
}

// The record of the exact value in the base, lowest digit first, read in
// chunks of several digits a division.
std::vector<int> ExactRecord(const PowerSum& sum) {
  BigInt value = 0;
  for (const PowerTerm& term : sum.terms) {
    const BigInt size =
        term.power_base == 0 ? term.coefficient : term.coefficient * Power(BigInt(term.power_base), term.exponent);
    value += term.negative ? -size : size;
  }
  int chunk_digits = 1;
  long long chunk = sum.base;
  while (chunk < 1000000000000000LL / sum.base) {
    chunk *= sum.base;
    ++chunk_digits;
  }
  std::vector<int> record;
  while (value > 0) {
    BigInt quotient;
    BigInt remainder;
    DivideWithRemainder(value, BigInt(chunk), quotient, remainder);
    long long low = std::stoll(remainder.str());
    value = quotient;
    for (int i = 0; i < chunk_digits && (low > 0 || value > 0); ++i) {
      record.push_back(static_cast<int>(low % sum.base));
      low /= sum.base;
    }
  }
  return record;
}

}  // namespace

long long ExactCount(const PowerSum& sum, const DigitQuery& query) {
  long long count = 0;
  for (const int digit : ExactRecord(sum)) {
    switch (query.kind) {
      case CountedKind::kDigit: count += digit == query.digit; break;
      case CountedKind::kAbove: count += digit > query.digit; break;
      case CountedKind::kZeros: count += digit == 0; break;
      case CountedKind::kNonzero: count += digit != 0; break;
    }
  }
  return count;
}

}  // namespace radix
