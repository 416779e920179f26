#include "convert/binary_to_octal_hex.h"

#include "core/digits.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "core/code_pages.h"
#include "platform/text_file.h"

namespace {

// The digits of a part whose length is a whole number of groups, group by group from the left.
std::string GroupDigits(const std::string& part, size_t group_size) {
  std::string digits;
  for (size_t start = 0; start < part.size(); start += group_size)
    digits += BitGroupDigit(part.substr(start, group_size));
  return digits;
}

// Zeros that make a part of this length a whole number of groups.
std::string FillingZeros(size_t length, size_t group_size) {
  size_t rest = length % group_size;
  return std::string(rest == 0 ? 0 : group_size - rest, '0');
}

// The number, its sign already set aside, in the target base. Zeros are never
// trimmed; the working copy may grow past the length of what was typed.
std::string GroupedNumber(const std::string& number, size_t group_size) {
  size_t point = number.find('.');
  std::string whole = number.substr(0, point);
  std::string result = GroupDigits(FillingZeros(whole.size(), group_size) + whole, group_size);
  if (point == std::string::npos) return result;
  std::string fraction = number.substr(point + 1);
  return result + "." + GroupDigits(fraction + FillingZeros(fraction.size(), group_size), group_size);
}

}  // namespace

char BitGroupDigit(const std::string& group) {
  std::string bits = group.size() == 3 ? "0" + group : group;
  int value = 0;
  for (char bit : bits) value = value * 2 + (bit == '1' ? 1 : 0);
  return DigitChar(static_cast<int8_t>(value));
}

void ConvertBinaryToOctalHex(uint8_t base) {
  const std::string name = NextReportName();
  const TypedNumber typed = AskNumber(0, 2);
  std::string number = typed.numeral;
  const size_t group_size = base == 8 ? 3 : 4;

  TextFile report;
  report.Create(name);
  report.WriteLine(FileText("дано число: ") + typed.text);
  report.WriteLine();
  report.WriteLine(FileText(base == 8 ? "переводим число в восьмеричную систему счисления"
                                      : "переводим число в шестнадцатеричную систему счисления"));
  report.WriteLine();
  report.Write("X = ");
  if (!number.empty() && number[0] == '-') {
    report.Write("-");
    number.erase(0, 1);
  }
  report.WriteLine(GroupedNumber(number, group_size));
  report.Close();

  ShowCompletion(name, ConversionDone);
  ChooseNextStep(base == 8 ? "1/4/" : "1/3/", "1/");
}
