#include "core/digit_strings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <stdexcept>

#include "core/digits.h"
#include "core/input_limits.h"
#include "core/numeral.h"

namespace radix {

namespace {

// A number's view split at its first point; without a point the whole view is the integer part.
struct SplitNumber {
  std::string_view integer;
  std::string_view fraction;
};

SplitNumber SplitAtPoint(std::string_view number) {
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) return {number, {}};
  return {number.substr(0, point), number.substr(point + 1)};
}

// The integer part without the leading characters that read as 0.
std::string_view WithoutLeadingZeros(std::string_view integer) {
  std::size_t first = 0;
  while (first < integer.size() && DigitValue(integer[first]) == 0) ++first;
  return integer.substr(first);
}

std::strong_ordering CompareDigits(char a, char b) { return DigitValue(a) <=> DigitValue(b); }

char FractionDigit(std::string_view fraction, std::size_t i) { return i < fraction.size() ? fraction[i] : '0'; }

// An operand as it stands in the column of a sum: zeros in front of a shorter
// integer part, a point and zeros after a shorter fractional part, so that
// both operands have their first points in the same place. Nothing is copied:
// the column reads each place from the operand itself.
class AlignedOperand {
 public:
  AlignedOperand(std::string_view number, std::size_t integer_length)
      : number_(number), lead_(integer_length - IntegerLength(number)), integer_length_(integer_length) {}

  // The character at place p, counted from the left of the aligned column (a
  // place past the integer part exists only where one operand has a point).
  // Place p holds the operand's character p - lead, its point included; the
  // places before and after the operand hold zeros, and its point when it has none.
  char At(std::size_t p) const {
    const std::size_t i = p - lead_;  // past the end too when p is in the zeros in front
    if (i < number_.size()) return number_[i];
    return p == integer_length_ ? '.' : '0';
  }

 private:
  std::string_view number_;
  std::size_t lead_;
  std::size_t integer_length_;
};

// Puts the digit of a column's sum (below 2 * base) in its place; gives what is carried on.
int PutDigit(char& place, int sum, uint8_t base) {
  const int carry = sum >= base ? 1 : 0;
  place = DigitChar(static_cast<int8_t>(sum - carry * base));
  return carry;
}

// The digit and the carry of a column of a product by one digit.
struct ColumnDigits {
  uint8_t digit;
  uint8_t carry;
};

// For each base, the digit and the carry of every value a column of a product
// by one digit can have (the carry plus a product of two digits: at most
// (base - 1) + (base - 1)^2, below base^2): a division per column would cost
// more than the rest of the column.
constexpr int kColumnValues = kHighestBase * kHighestBase;
using ColumnTable = std::array<ColumnDigits, kColumnValues>;
const ColumnTable& ColumnsOfBase(uint8_t base) {
  static const std::array<ColumnTable, kHighestBase + 1> kColumns = [] {
    std::array<ColumnTable, kHighestBase + 1> columns{};
    for (int b = 2; b <= kHighestBase; ++b) {
      for (int value = 0; value < kColumnValues; ++value) {
        columns[b][value] = {static_cast<uint8_t>(value % b), static_cast<uint8_t>(value / b)};
      }
    }
    return columns;
  }();
  return kColumns[base];
}

// The value of a digit of a product's factor; one that is not a digit of the
// base would read past the base's table of columns.
int FactorDigit(uint8_t base, char digit) {
  const int value = DigitValue(digit);
  assert(value < base && "a factor's digit is a digit of the base");
  if (value >= base) throw std::invalid_argument("a digit outside the base");
  return value;
}

}  // namespace

std::string MultiplyByDigit(uint8_t base, std::string_view digits, char digit) {
  // Written in place from the last column to the first, after a place for the carry.
  std::string product(digits.size() + 1, '0');
  char* const first = product.data() + 1;
  const ColumnTable& columns = ColumnsOfBase(base);
  int carry = 0;
  const int value = FactorDigit(base, digit);
  for (std::size_t i = digits.size(); i-- > 0;) {
    const ColumnDigits column = columns[carry + value * FactorDigit(base, digits[i])];
    first[i] = DigitChar(static_cast<int8_t>(column.digit));
    carry = column.carry;
  }
  if (carry == 0) return product.erase(0, 1);
  product[0] = DigitChar(static_cast<int8_t>(carry));
  return product;
}

std::strong_ordering CompareMagnitudes(std::string_view a, std::string_view b) {
  const SplitNumber x = SplitAtPoint(a);
  const SplitNumber y = SplitAtPoint(b);
  const std::string_view x_integer = WithoutLeadingZeros(x.integer);
  const std::string_view y_integer = WithoutLeadingZeros(y.integer);
  if (x_integer.size() != y_integer.size()) return x_integer.size() <=> y_integer.size();
  for (std::size_t i = 0; i < x_integer.size(); ++i) {
    if (std::strong_ordering order = CompareDigits(x_integer[i], y_integer[i]); order != 0) return order;
  }
  const std::size_t fraction_length = std::max(x.fraction.size(), y.fraction.size());
  for (std::size_t i = 0; i < fraction_length; ++i) {
    std::strong_ordering order = CompareDigits(FractionDigit(x.fraction, i), FractionDigit(y.fraction, i));
    if (order != 0) return order;
  }
  return std::strong_ordering::equal;
}

std::string AddDigitStrings(uint8_t base, std::string_view a, std::string_view b) {
  std::string_view x = a;
  std::string_view y = b;
  const bool x_negative = !x.empty() && x[0] == '-';
  const bool y_negative = !y.empty() && y[0] == '-';
  if (x_negative) x.remove_prefix(1);
  if (y_negative) y.remove_prefix(1);
  int sx = x_negative ? -1 : 1;
  int sy = y_negative ? -1 : 1;
  bool negative = false;
  if (x_negative && y_negative) {
    sx = sy = 1;
    negative = true;
  } else if (x_negative != y_negative) {
    // Always the larger magnitude minus the smaller; a counts as the larger
    // one when they are equal.
    const bool x_larger = CompareMagnitudes(x, y) >= 0;
    if (x_larger == x_negative) {
      sx = -sx;
      sy = -sy;
      negative = true;
    }
  }
  const std::size_t integer_length = std::max(IntegerLength(x), IntegerLength(y));
  const bool with_point = x.find('.') != std::string_view::npos || y.find('.') != std::string_view::npos;
  const std::size_t fraction_length = std::max(FractionLength(x), FractionLength(y));
  const AlignedOperand ax(x, integer_length);
  const AlignedOperand ay(y, integer_length);
  const std::size_t width = integer_length + (with_point ? 1 + fraction_length : 0);

  // Written in place from the last column to the first, after a place for the carry.
  std::string sum(width + 1, '0');
  char* const columns = sum.data() + 1;
  int carry = 0;
  for (std::size_t i = width; i-- > 0;) {
    const char cx = ax.At(i);
    const char cy = ay.At(i);
    if (cx == '.' && cy == '.') {
      columns[i] = '.';
      continue;
    }
    carry += sx * DigitValue(cx) + sy * DigitValue(cy);
    if (carry >= 0) {
      carry = PutDigit(columns[i], carry, base);
    } else {
      columns[i] = DigitChar(static_cast<int8_t>(carry + base));
      carry = -1;
    }
  }
  // No borrow is left past the leftmost column: the smaller magnitude was
  // taken from the larger one. A carry is 1 at most.
  std::size_t start = carry > 0 ? 0 : 1;
  if (carry > 0) sum[0] = DigitChar(static_cast<int8_t>(carry));
  while (start + 1 < sum.size() && sum[start] == '0') ++start;
  if (negative && start == 0) return "-" + sum;
  if (negative) sum[--start] = '-';
  return sum.erase(0, start);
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
