#include "convert/octal_hex_to_binary.h"

#include "core/digits.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "core/code_pages.h"
#include "platform/text_file.h"

namespace {

// Each digit as its group of bits, the points kept. The groups bring zeros at both ends.
std::string GroupsOfBits(const std::string& number, size_t group_size) {
  std::string bits;
  for (char ch : number)
    bits += ch == '.' ? std::string(".") : DigitBitGroup(ch).substr(4 - group_size);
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

}  // namespace

std::string DigitBitGroup(char digit) {
  uint8_t value = DigitValue(digit);
  std::string bits;
  for (int bit = 3; bit >= 0; --bit) bits += (value >> bit) & 1 ? '1' : '0';
  return bits;
}

void ConvertOctalHexToBinary(uint8_t base) {
  const std::string name = NextReportName();
  const TypedNumber typed = AskNumber(0, base);
  std::string number = typed.numeral;

  TextFile report;
  report.Create(name);
  report.WriteLine(FileText("дано число: ") + typed.text);
  report.WriteLine();
  report.WriteLine(FileText("переводим число в двоичную систему счисления"));
  report.WriteLine();

  bool negative = !number.empty() && number[0] == '-';
  if (negative) number.erase(0, 1);
  std::string result = TrimmedBits(GroupsOfBits(number, base == 8 ? 3 : 4));
  report.WriteLine("X = " + (negative ? "-" + result : result));
  report.Close();

  ShowCompletion(name, ConversionDone);
  ChooseNextStep(base == 8 ? "1/6/" : "1/5/", "1/");
}
