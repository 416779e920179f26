#include "core/digit_strings.h"

#include <algorithm>
#include <cstddef>

#include "core/digits.h"
#include "core/numeral.h"

namespace radix {

namespace {

struct SplitNumber {
  std::string integer;
  std::string fraction;
};

// Splits at the first point; without a point the whole string is the integer part.
SplitNumber SplitAtPoint(const std::string& number) {
  std::size_t point = number.find('.');
  if (point == std::string::npos) return {number, ""};
  return {number.substr(0, point), number.substr(point + 1)};
}

// The integer part without the leading characters that read as 0.
std::string WithoutLeadingZeros(const std::string& integer) {
  std::size_t first = 0;
  while (first < integer.size() && DigitValue(integer[first]) == 0) ++first;
  return integer.substr(first);
}

std::strong_ordering CompareDigits(char a, char b) { return DigitValue(a) <=> DigitValue(b); }

char FractionDigit(const std::string& fraction, std::size_t i) { return i < fraction.size() ? fraction[i] : '0'; }

// Brings both operands to the same length with their first points in the same
// place: zeros in front of the shorter integer part, a point and zeros after
// the shorter fractional part.
void AlignOperands(std::string& a, std::string& b) {
  std::size_t integerLength = std::max(IntegerLength(a), IntegerLength(b));
  a.insert(0, integerLength - IntegerLength(a), '0');
  b.insert(0, integerLength - IntegerLength(b), '0');
  bool withPoint = a.find('.') != std::string::npos || b.find('.') != std::string::npos;
  std::size_t fractionLength = std::max(FractionLength(a), FractionLength(b));
  for (std::string* number : {&a, &b}) {
    if (withPoint && number->find('.') == std::string::npos) *number += '.';
    number->append(fractionLength - FractionLength(*number), '0');
  }
}

}  // namespace

std::string MultiplyByDigit(uint8_t base, const std::string& digits, char digit) {
  std::string result;
  int carry = 0;
  int value = DigitValue(digit);
  for (std::size_t i = digits.size(); i-- > 0;) {
    carry += value * DigitValue(digits[i]);
    result.insert(result.begin(), DigitChar(static_cast<int8_t>(carry % base)));
    carry /= base;
  }
  for (; carry > 0; carry /= base) {
    result.insert(result.begin(), DigitChar(static_cast<int8_t>(carry % base)));
  }
  return result;
}

std::strong_ordering CompareMagnitudes(const std::string& a, const std::string& b) {
  SplitNumber x = SplitAtPoint(a);
  SplitNumber y = SplitAtPoint(b);
  std::string xInteger = WithoutLeadingZeros(x.integer);
  std::string yInteger = WithoutLeadingZeros(y.integer);
  if (xInteger.size() != yInteger.size()) return xInteger.size() <=> yInteger.size();
  for (std::size_t i = 0; i < xInteger.size(); ++i) {
    if (std::strong_ordering order = CompareDigits(xInteger[i], yInteger[i]); order != 0) return order;
  }
  std::size_t fractionLength = std::max(x.fraction.size(), y.fraction.size());
  for (std::size_t i = 0; i < fractionLength; ++i) {
    std::strong_ordering order = CompareDigits(FractionDigit(x.fraction, i), FractionDigit(y.fraction, i));
    if (order != 0) return order;
  }
  return std::strong_ordering::equal;
}

std::string AddDigitStrings(uint8_t base, const std::string& a, const std::string& b) {
  std::string x = a;
  std::string y = b;
  bool xNegative = TakeSign(x);
  bool yNegative = TakeSign(y);
  int sx = xNegative ? -1 : 1;
  int sy = yNegative ? -1 : 1;
  bool negative = false;
  if (xNegative && yNegative) {
    sx = sy = 1;
    negative = true;
  } else if (xNegative != yNegative) {
    // Always the larger magnitude minus the smaller; a counts as the larger
    // one when they are equal.
    bool xLarger = CompareMagnitudes(x, y) >= 0;
    if (xLarger == xNegative) {
      sx = -sx;
      sy = -sy;
      negative = true;
    }
  }
  AlignOperands(x, y);

  std::string result;
  int carry = 0;
  for (std::size_t i = x.size(); i-- > 0;) {
    if (x[i] == '.' && y[i] == '.') {
      result.insert(result.begin(), '.');
      continue;
    }
    carry += sx * DigitValue(x[i]) + sy * DigitValue(y[i]);
    if (carry >= 0) {
      result.insert(result.begin(), DigitChar(static_cast<int8_t>(carry % base)));
      carry /= base;
    } else {
      result.insert(result.begin(), DigitChar(static_cast<int8_t>(carry + base)));
      carry = -1;
    }
  }
  // No borrow is left past the leftmost column: the smaller magnitude was
  // taken from the larger one.
  for (; carry > 0; carry /= base) {
    result.insert(result.begin(), DigitChar(static_cast<int8_t>(carry % base)));
  }

  std::size_t zeros = 0;
  while (zeros < result.size() && result[zeros] == '0' && result.size() - zeros > 1) ++zeros;
  result.erase(0, zeros);
  if (negative) result.insert(result.begin(), '-');
  return result;
}

void ShiftCodeLeft(std::string& code) {
  code.erase(0, std::min<std::size_t>(2, code.size()));
  code.insert(std::min<std::size_t>(1, code.size()), ".");
  code += '0';
  if (code.size() < 3) return;
  std::size_t point = code.find('.', 2);
  if (point == std::string::npos) return;
  code.erase(point, 1);
  code.insert(std::min(point + 1, code.size()), ".");
}

}  // namespace radix
