#include "core/bit_groups.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/digits.h"
#include "core/numeral.h"
#include "core/text_sink.h"

namespace radix {

namespace {

size_t GroupSize(int base) { return base == 8 ? 3 : 4; }

// One digit of base 8 or 16 and its group of bits.
struct Column {
  std::string bits;
  char digit;
};

// A number as columns: the integer part (never empty) and the fraction (empty
// when the number has no fraction digits).
struct GroupedNumber {
  bool negative = false;
  std::vector<Column> whole;
  std::vector<Column> fraction;
};

// The numeral as it is read in the base: the sign and the first point kept,
// every other character the digit it reads as (upper case), and a character
// that is no digit of the base read as 0.
std::string ReadNumeral(std::string_view numeral, int base) {
  std::string magnitude(numeral);
  const bool negative = TakeSign(magnitude);
  const size_t point = magnitude.find('.');
  for (size_t i = 0; i < magnitude.size(); ++i) {
    if (i == point) continue;
    const uint8_t value = DigitValue(magnitude[i]);
    magnitude[i] = DigitChar(static_cast<int8_t>(value < base ? value : 0));
  }
  return negative ? "-" + magnitude : magnitude;
}

// The integer part and the fraction of a magnitude; an integer part without digits is "0".
std::pair<std::string, std::string> WholeAndFraction(const std::string& magnitude) {
  const size_t point = magnitude.find('.');
  const std::string whole = magnitude.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : magnitude.substr(point + 1);
  return {whole.empty() ? "0" : whole, fraction};
}

// Zeros that make a part of this length a whole number of groups.
std::string FillingZeros(size_t length, size_t group_size) {
  size_t rest = length % group_size;
  return std::string(rest == 0 ? 0 : group_size - rest, '0');
}

// The columns of bits whose length is a whole number of groups, group by group from the left.
std::vector<Column> ColumnsOfBits(const std::string& bits, size_t group_size) {
  std::vector<Column> columns;
  for (size_t start = 0; start < bits.size(); start += group_size) {
    const std::string group = bits.substr(start, group_size);
    columns.push_back({group, BitGroupDigit(group)});
  }
  return columns;
}

std::vector<Column> ColumnsOfDigits(const std::string& digits, size_t group_size) {
  std::vector<Column> columns;
  for (char digit : digits) columns.push_back({DigitBitGroup(digit).substr(4 - group_size), digit});
  return columns;
}

// A binary numeral grouped from the point outwards, the outer groups filled with zeros.
GroupedNumber GroupedBinary(std::string_view numeral, size_t group_size) {
  std::string magnitude = ReadNumeral(numeral, 2);
  GroupedNumber number;
  number.negative = TakeSign(magnitude);
  const auto [whole, fraction] = WholeAndFraction(magnitude);
  number.whole = ColumnsOfBits(FillingZeros(whole.size(), group_size) + whole, group_size);
  number.fraction = ColumnsOfBits(fraction + FillingZeros(fraction.size(), group_size), group_size);
  return number;
}

// A numeral of base 8 or 16, each digit with its group of bits.
GroupedNumber GroupedDigits(int base, std::string_view numeral) {
  std::string magnitude = ReadNumeral(numeral, base);
  GroupedNumber number;
  number.negative = TakeSign(magnitude);
  const auto [whole, fraction] = WholeAndFraction(magnitude);
  number.whole = ColumnsOfDigits(whole, GroupSize(base));
  number.fraction = ColumnsOfDigits(fraction, GroupSize(base));
  return number;
}

// The number written with the text of each column: its bits or its digit.
template <typename ColumnText>
std::string Joined(const GroupedNumber& number, ColumnText text) {
  std::string joined = number.negative ? "-" : "";
  for (const Column& column : number.whole) joined += text(column);
  if (number.fraction.empty()) return joined;
  joined += '.';
  for (const Column& column : number.fraction) joined += text(column);
  return joined;
}

std::string BitsOf(const GroupedNumber& number) {
  return Joined(number, [](const Column& column) { return column.bits; });
}

std::string DigitsOf(const GroupedNumber& number) {
  return Joined(number, [](const Column& column) { return std::string(1, column.digit); });
}

// The groups and under (or over) them the digits: the columns one blank apart,
// each digit at the right end of its group, the point a column of its own.
struct Rows {
  std::string bits;
  std::string digits;
};

void AddColumn(const std::string& bits, const std::string& digit, Rows& rows) {
  if (!rows.bits.empty()) {
    rows.bits += ' ';
    rows.digits += ' ';
  }
  rows.bits += bits;
  rows.digits += std::string(bits.size() - digit.size(), ' ') + digit;
}

// The sign stands in front of the first group and of its digit.
Rows LaidOut(const GroupedNumber& number) {
  Rows rows;
  for (size_t i = 0; i < number.whole.size(); ++i) {
    const std::string sign = i == 0 && number.negative ? "-" : "";
    AddColumn(sign + number.whole[i].bits, sign + number.whole[i].digit, rows);
  }
  if (number.fraction.empty()) return rows;
  AddColumn(".", ".", rows);
  for (const Column& column : number.fraction) AddColumn(column.bits, std::string(1, column.digit), rows);
  return rows;
}

void WriteHeading(const char* heading, TextSink& steps) {
  steps.WriteLine();
  steps.WriteLine(FileText(heading));
  steps.WriteLine();
}

void WriteResult(const std::string& result, TextSink& steps) {
  steps.WriteLine();
  steps.WriteLine("X = " + result);
}

WrittenAnswer WriteConversionAnswer(std::string_view given, int given_base, std::string_view result, int result_base,
                                    TextSink& report) {
  report.WriteLine();
  return WriteAnswer(
      NumeralInBase(ReadNumeral(given, given_base), given_base) + " = " + NumeralInBase(result, result_base),
      NormalNumeral(result), report);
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
  const GroupedNumber number = GroupedBinary(numeral, GroupSize(base));
  WriteHeading(base == 8 ? "переводим число в восьмеричную систему счисления"
                         : "переводим число в шестнадцатеричную систему счисления",
               steps);
  const Rows rows = LaidOut(number);
  steps.WriteLine(rows.bits);
  steps.WriteLine(rows.digits);
  const std::string result = NormalNumeral(DigitsOf(number));
  WriteResult(result, steps);
  return result;
}

std::string OctalHexToBinary(int base, std::string_view numeral, TextSink& steps) {
  const GroupedNumber number = GroupedDigits(base, numeral);
  WriteHeading("переводим число в двоичную систему счисления", steps);
  const Rows rows = LaidOut(number);
  steps.WriteLine(rows.digits);
  steps.WriteLine(rows.bits);
  const std::string result = NormalNumeral(BitsOf(number));
  WriteResult(result, steps);
  return result;
}

WrittenAnswer SolveBinaryToOctalHex(int base, std::string_view typed_text, std::string_view numeral, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + std::string(typed_text));
  const std::string result = BinaryToOctalHex(base, numeral, report);
  return WriteConversionAnswer(numeral, 2, result, base, report);
}

WrittenAnswer SolveOctalHexToBinary(int base, std::string_view typed_text, std::string_view numeral, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + std::string(typed_text));
  const std::string result = OctalHexToBinary(base, numeral, report);
  return WriteConversionAnswer(numeral, base, result, 2, report);
}

}  // namespace radix
