// Column arithmetic on digit strings against a slow reference in exact whole
// numbers.
//
// Input: a mode byte, a base byte, a digit byte, then two operands separated
// by the byte '|'. The mode picks the function and how the operand bytes are
// taken: as they stand (any bytes: the function must end and give digit
// characters), or shaped into plain numbers or codes, where the result must
// have the value the reference gives.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/digit_strings.h"
#include "core/digits.h"

using namespace radix;

namespace {

// A whole number, 32-bit limbs, least significant first, no zero limb on top.
using Whole = std::vector<uint32_t>;

void MultiplyAdd(Whole& n, uint32_t factor, uint32_t addend) {
  uint64_t carry = addend;
  for (uint32_t& limb : n) {
    uint64_t product = uint64_t{limb} * factor + carry;
    limb = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) n.push_back(static_cast<uint32_t>(carry));
}

int CompareWhole(const Whole& a, const Whole& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

Whole AddWhole(const Whole& a, const Whole& b) {
  Whole sum;
  uint64_t carry = 0;
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    carry += (i < a.size() ? a[i] : 0u) + uint64_t{i < b.size() ? b[i] : 0u};
    sum.push_back(static_cast<uint32_t>(carry));
    carry >>= 32;
  }
  if (carry != 0) sum.push_back(static_cast<uint32_t>(carry));
  return sum;
}

// a - b for a >= b.
Whole SubtractWhole(const Whole& a, const Whole& b) {
  Whole difference;
  int64_t borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int64_t column = int64_t{a[i]} - (i < b.size() ? b[i] : 0u) - borrow;
    borrow = column < 0;
    difference.push_back(static_cast<uint32_t>(column + (borrow << 32)));
  }
  while (!difference.empty() && difference.back() == 0) difference.pop_back();
  return difference;
}

// A number as its digits read: the integer part, the fractional part.
struct Parts {
  bool negative = false;
  std::string integer;
  std::string fraction;
  bool point = false;
};

Parts Split(std::string number, bool withSign) {
  Parts parts;
  if (withSign && !number.empty() && number[0] == '-') {
    parts.negative = true;
    number.erase(0, 1);
  }
  size_t point = number.find('.');
  parts.point = point != std::string::npos;
  parts.integer = number.substr(0, point);
  if (parts.point) parts.fraction = number.substr(point + 1);
  return parts;
}

// The value times base^places, every character read with DigitValue; the
// fractional part is cut or filled with zeros to places digits.
Whole Scaled(const Parts& parts, uint32_t base, size_t places) {
  Whole n;
  for (char ch : parts.integer) MultiplyAdd(n, base, DigitValue(ch));
  for (size_t i = 0; i < places; ++i) {
    MultiplyAdd(n, base, i < parts.fraction.size() ? DigitValue(parts.fraction[i]) : 0);
  }
  return n;
}

void Check(bool condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "property broken: %s\n", what);
    abort();
  }
}

bool IsDigitOf(char ch, uint32_t base) {
  return ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z')) && DigitValue(ch) < base;
}

// A valid digit character of the base for a byte, upper or lower case.
char DigitFor(uint8_t byte, uint32_t base) {
  char digit = DigitChar(static_cast<int8_t>(byte % base));
  if ((byte & 0x80) != 0 && digit >= 'A') digit = static_cast<char>(digit - 'A' + 'a');
  return digit;
}

// A plain signed digit string from arbitrary bytes: "-" only in front, at
// most one ".", digits of the base.
std::string PlainNumber(const std::string& bytes, uint32_t base, bool withSign, bool withPoint) {
  std::string number;
  bool point = false;
  for (size_t i = 0; i < bytes.size() && number.size() < 255; ++i) {
    char ch = bytes[i];
    if (ch == '-' && withSign && number.empty()) {
      number += ch;
    } else if (ch == '.' && withPoint && !point) {
      number += ch;
      point = true;
    } else {
      number += DigitFor(static_cast<uint8_t>(ch), base);
    }
  }
  return number;
}

// Any bytes: a factor with a digit past the base is refused, any other is multiplied.
void CheckMultiplyAny(uint32_t base, const std::string& digits, char digit) {
  bool readable = DigitValue(digit) < base;
  for (char ch : digits) readable = readable && DigitValue(ch) < base;
  try {
    MultiplyByDigit(static_cast<uint8_t>(base), digits, digit);
    Check(readable, "a digit past the base is refused");
  } catch (const std::invalid_argument&) {
    Check(!readable, "only a digit past the base is refused");
  }
}

void CheckMultiply(uint32_t base, const std::string& digits, char digit) {
  std::string product = MultiplyByDigit(static_cast<uint8_t>(base), digits, digit);
  for (char ch : product) Check(IsDigitOf(ch, base), "product holds only digits of the base");
  Check(product.size() == digits.size() || (product.size() == digits.size() + 1 && product[0] != '0'),
        "product as long as the digits, or one longer by a carry");
  Whole expected = Scaled(Split(digits, false), base, 0);
  MultiplyAdd(expected, DigitValue(digit), 0);
  while (!expected.empty() && expected.back() == 0) expected.pop_back();
  Check(CompareWhole(Scaled(Split(product, false), base, 0), expected) == 0, "product value");
}

void CheckCompare(const std::string& a, const std::string& b) {
  // Read by DigitValue, the order is that of the values in base 36 whatever
  // the characters are.
  Parts x = Split(a, false);
  Parts y = Split(b, false);
  size_t places = std::max(x.fraction.size(), y.fraction.size());
  int order = CompareWhole(Scaled(x, 36, places), Scaled(y, 36, places));
  Check((CompareMagnitudes(a, b) <=> 0) == (order <=> 0), "comparison follows the values");
}

// The signed value of a number times base^places.
struct Signed {
  bool negative;
  Whole magnitude;
};

Signed SignedSum(const Signed& a, const Signed& b) {
  if (a.negative == b.negative) return {a.negative, AddWhole(a.magnitude, b.magnitude)};
  int order = CompareWhole(a.magnitude, b.magnitude);
  if (order >= 0) return {a.negative, SubtractWhole(a.magnitude, b.magnitude)};
  return {b.negative, SubtractWhole(b.magnitude, a.magnitude)};
}

void CheckPlainSum(uint32_t base, const std::string& a, const std::string& b) {
  std::string sum = AddDigitStrings(static_cast<uint8_t>(base), a, b);
  Parts x = Split(a, true);
  Parts y = Split(b, true);
  Parts s = Split(sum, true);
  size_t places = std::max(x.fraction.size(), y.fraction.size());

  for (char ch : s.integer + s.fraction) Check(IsDigitOf(ch, base), "sum holds only digits of the base");
  Check(s.point == (x.point || y.point), "sum has a point when an operand has one");
  Check(s.fraction.size() == places, "sum keeps every fractional place");
  Check(s.integer.empty() || s.integer[0] != '0' || (s.integer == "0" && !s.point), "no leading zero but a whole zero");

  Signed expected = SignedSum({x.negative, Scaled(x, base, places)}, {y.negative, Scaled(y, base, places)});
  Whole got = Scaled(s, base, places);
  Check(CompareWhole(got, expected.magnitude) == 0, "sum value");
  Check(expected.magnitude.empty() || s.negative == expected.negative, "sum sign");
}

// Two codes of the same shape from the bytes of a: sign digit, code point,
// binary digits with maybe one more point inside; b gives the other digits.
void CheckCodeSum(const std::string& a, const std::string& b) {
  if (a.size() < 3) return;
  std::string x = a.substr(0, 1) + "." + a.substr(2);
  std::string y = x;
  bool second = false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (i == 1) continue;
    uint8_t byte = static_cast<uint8_t>(x[i]);
    bool inside = i > 2 && i + 1 < x.size();
    if (x[i] == '.' && inside && !second) {
      second = true;
      y[i] = '.';
      continue;
    }
    x[i] = static_cast<char>('0' + (byte & 1));
    y[i] = static_cast<char>('0' + ((i < b.size() ? static_cast<uint8_t>(b[i]) : byte >> 1) & 1));
  }
  std::string sum = AddDigitStrings(2, x, y);

  auto bits = [](const std::string& code) {
    Whole n;
    for (char ch : code) {
      if (ch != '.') MultiplyAdd(n, 2, DigitValue(ch));
    }
    while (!n.empty() && n.back() == 0) n.pop_back();
    return n;
  };
  Check(CompareWhole(bits(sum), AddWhole(bits(x), bits(y))) == 0, "code sum adds every position");
  // The points stay in their places counted from the right.
  for (size_t i = 0; i < x.size() && i < sum.size(); ++i) {
    bool pointInCode = x[x.size() - 1 - i] == '.';
    Check(pointInCode == (sum[sum.size() - 1 - i] == '.'), "code sum keeps the points");
  }
}

void CheckShift(const std::string& bytes) {
  // A code: sign digit, code point, binary digits, maybe one more point with
  // digits on both sides.
  if (bytes.size() < 3) return;
  std::string code = bytes.substr(0, 1) + "." + bytes.substr(2);
  bool second = false;
  for (size_t i = 0; i < code.size(); ++i) {
    if (i == 1) continue;
    if (code[i] == '.' && i > 2 && i + 1 < code.size() && !second) {
      second = true;
      continue;
    }
    code[i] = static_cast<char>('0' + (static_cast<uint8_t>(code[i]) & 1));
  }
  std::string shifted = code;
  ShiftCodeLeft(shifted);
  Check(shifted.size() == code.size(), "shift keeps the length");
  std::string digits;
  std::string shiftedDigits;
  for (size_t i = 0; i < code.size(); ++i) {
    Check((code[i] == '.') == (shifted[i] == '.'), "shift keeps the points");
    if (code[i] != '.') digits += code[i];
    if (shifted[i] != '.') shiftedDigits += shifted[i];
  }
  Check(shiftedDigits == digits.substr(1) + "0", "shift moves every digit one place left");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const uint8_t mode = data[0];
  const uint32_t base = 2 + data[1] % 35;
  const char digitByte = static_cast<char>(data[2]);
  std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
  size_t separator = rest.find('|');
  std::string a = rest.substr(0, separator);
  std::string b = separator == std::string::npos ? "" : rest.substr(separator + 1);

  switch (mode % 8) {
    case 0:  // any bytes
      CheckMultiplyAny(base, a, digitByte);
      break;
    case 1: CheckMultiply(base, PlainNumber(a, base, false, false), DigitFor(digitByte, base)); break;
    case 2:  // any bytes
      CheckCompare(a, b);
      CheckCompare(b, a);
      break;
    case 3: CheckCompare(PlainNumber(a, base, false, true), PlainNumber(b, base, false, true)); break;
    case 4: {  // any bytes: it must end; when every character reads below the
               // base, the sum holds only digits of the base
      std::string sum = AddDigitStrings(static_cast<uint8_t>(base), a, b);
      bool readable = true;
      for (char ch : a + b) readable = readable && DigitValue(ch) < base;
      if (!readable) break;
      for (size_t i = 0; i < sum.size(); ++i) {
        Check(sum[i] == '.' || (sum[i] == '-' && i == 0) || IsDigitOf(sum[i], base),
              "sum of readable strings holds digits of the base");
      }
      break;
    }
    case 5: CheckPlainSum(base, PlainNumber(a, base, true, true), PlainNumber(b, base, true, true)); break;
    case 6: CheckCodeSum(a, b); break;
    case 7: {
      std::string any = rest;
      ShiftCodeLeft(any);  // any bytes: it must not fail
      CheckShift(rest);
      break;
    }
  }
  return 0;
}
