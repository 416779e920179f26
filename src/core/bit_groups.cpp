#include "core/bit_groups.h"

#include <cstdint>

#include "core/code_pages.h"
#include "core/digits.h"
#include "core/numeral.h"
#include "core/text_sink.h"

namespace radix {

namespace {

size_t GroupSize(int base) { return base == 8 ? 3 : 4; }

// The digits of a part whose length is a whole number of groups, group by group from the left.
std::string GroupDigits(const std::string& part, size_t group_size) {
  std::string digits;
  for (size_t start = 0; start < part.size(); start += group_size)
    digits += BitGroupDigit(std::string_view(part).substr(start, group_size));
  return digits;
}

// Zeros that make a part of this length a whole number of groups.
std::string FillingZeros(size_t length, size_t group_size) {
  size_t rest = length % group_size;
  return std::string(rest == 0 ? 0 : group_size - rest, '0');
}

// The magnitude in the target base. The working copy may grow past the length of what was typed.
std::string GroupedNumber(const std::string& magnitude, size_t group_size) {
  const size_t point = magnitude.find('.');
  const std::string whole = magnitude.substr(0, point);
  std::string result = GroupDigits(FillingZeros(whole.size(), group_size) + whole, group_size);
  if (point == std::string::npos) return result;
  const std::string fraction = magnitude.substr(point + 1);
  return result + "." + GroupDigits(fraction + FillingZeros(fraction.size(), group_size), group_size);
}

// Each digit as its group of bits, the points kept. The groups bring zeros at both ends.
std::string GroupsOfBits(const std::string& magnitude, size_t group_size) {
  std::string bits;
  for (char ch : magnitude) bits += ch == '.' ? std::string(".") : DigitBitGroup(ch).substr(4 - group_size);
  return bits;
}

// Drops the zeros the groups brought: in front (that before the point too), and
// at the end of a fraction together with a point left bare. Nothing left is "0".
std::string TrimmedBits(std::string bits) {
  while (bits.size() > 1 && bits[0] == '0') bits.erase(0, 1);
  if (bits.find('.') != std::string::npos) {
    while (!bits.empty() && bits.back() == '0') bits.pop_back();
    if (!bits.empty() && bits.back() == '.') bits.pop_back();
  }
  return bits.empty() ? "0" : bits;
}

std::string Signed(bool negative, const std::string& magnitude) { return negative ? "-" + magnitude : magnitude; }

void WriteResult(const char* heading, const std::string& result, TextSink& steps) {
  steps.WriteLine();
  steps.WriteLine(FileText(heading));
  steps.WriteLine();
  steps.WriteLine("X = " + result);
}

}  // namespace

char BitGroupDigit(std::string_view group) {
  const std::string bits = group.size() == 3 ? "0" + std::string(group) : std::string(group);
  int value = 0;
  for (char bit : bits) value = value * 2 + (bit == '1' ? 1 : 0);
  return DigitChar(static_cast<int8_t>(value));
}

std::string DigitBitGroup(char digit) {
  const uint8_t value = DigitValue(digit);
  std::string bits;
  for (int bit = 3; bit >= 0; --bit) bits += (value >> bit) & 1 ? '1' : '0';
  return bits;
}

std::string BinaryToOctalHex(int base, std::string_view numeral, TextSink& steps) {
  std::string magnitude(numeral);
  const bool negative = TakeSign(magnitude);
  const std::string result = Signed(negative, GroupedNumber(magnitude, GroupSize(base)));
  WriteResult(base == 8 ? "переводим число в восьмеричную систему счисления"
                        : "переводим число в шестнадцатеричную систему счисления",
              result, steps);
  return result;
}

std::string OctalHexToBinary(int base, std::string_view numeral, TextSink& steps) {
  std::string magnitude(numeral);
  const bool negative = TakeSign(magnitude);
  const std::string result = Signed(negative, TrimmedBits(GroupsOfBits(magnitude, GroupSize(base))));
  WriteResult("переводим число в двоичную систему счисления", result, steps);
  return result;
}

void SolveBinaryToOctalHex(int base, std::string_view typed_text, std::string_view numeral, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + std::string(typed_text));
  BinaryToOctalHex(base, numeral, report);
}

void SolveOctalHexToBinary(int base, std::string_view typed_text, std::string_view numeral, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + std::string(typed_text));
  OctalHexToBinary(base, numeral, report);
}

}  // namespace radix
