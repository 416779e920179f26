#include "arith/multiplication.h"

#include <algorithm>
#include <string>

#include "core/digit_strings.h"
#include "arith/operands.h"
#include "arith/self_check.h"
#include "common/number_input.h"
#include "core/real.h"
#include "common/reports.h"
#include "convert/convert_to_decimal.h"
#include "convert/machine_codes.h"
#include "core/code_pages.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

// A factor without its sign and its first point, and the count of digits
// that stood after that point.
struct Magnitude {
  std::string digits;
  int fractionDigits = 0;
};

bool IsNegative(const std::string& numeral) { return !numeral.empty() && numeral[0] == '-'; }

Magnitude WithoutSignAndPoint(std::string numeral) {
  if (IsNegative(numeral)) numeral.erase(0, 1);
  Magnitude magnitude;
  std::size_t point = numeral.find('.');
  if (point != std::string::npos) {
    magnitude.fractionDigits = static_cast<int>(numeral.size() - point - 1);
    numeral.erase(point, 1);
  }
  magnitude.digits = numeral;
  return magnitude;
}

void WriteRightAligned(TextFile& report, const std::string& text, int column) {
  WriteRepeated(report, std::max(0, column - static_cast<int>(text.size())), ' ');
  report.WriteLine(text);
}

void WriteRule(TextFile& report, int width) {
  WriteRepeated(report, width, '-');
  report.WriteLine();
}

// The sign of the product, in base 2 read from the direct codes of the factors.
int WriteSign(TextFile& report, uint8_t base, const std::string& a, const std::string& b) {
  int sa = IsNegative(a) ? 1 : 0;
  int sb = IsNegative(b) ? 1 : 0;
  if (base == 2) {
    report.WriteLine(FileText("получим прямые коды чисел:"));
    report.WriteLine();
    std::string ca = MakeBinaryCode(a, DirectCode);
    std::string cb = MakeBinaryCode(b, DirectCode);
    report.WriteLine("[A] = " + ca);
    report.WriteLine("[B] = " + cb);
    report.WriteLine();
    sa = ca[0] - '0';
    sb = cb[0] - '0';
  }
  report.WriteLine(FileText("получим знак результата:"));
  report.WriteLine();
  int sign = sa ^ sb;
  report.WriteLine(std::to_string(sa) + " xor " + std::to_string(sb) + " = " + std::to_string(sign));
  return sign;
}

// The long multiplication of the magnitudes as whole numbers: each partial
// product under its digit of b, the running sum before each partial product
// and once more at the end. A digit 0 of b adds no row. Gives the product.
std::string WriteLongMultiplication(TextFile& report, uint8_t base, const std::string& a,
                                    const std::string& b) {
  int wa = static_cast<int>(a.size());
  int wb = static_cast<int>(b.size());
  int width = wa + wb;
  WriteRightAligned(report, a, width);
  WriteRightAligned(report, b, width);
  WriteRule(report, width);
  std::string sum = "0";
  std::string shifted = a;
  for (int i = wb - 1; i >= 0; --i) {
    if (b[i] != '0') sum = AddDigitStrings(base, sum, MultiplyByDigit(base, shifted, b[i]));
    if (i == 0 || b[i - 1] != '0') WriteRightAligned(report, sum, width);
    if (i > 0) {
      if (b[i - 1] != '0') {
        WriteRightAligned(report, MultiplyByDigit(base, a, b[i - 1]), width - (wb - i));
        WriteRule(report, width);
      }
      shifted += '0';
    }
  }
  return sum;
}

// The product of the magnitudes with its sign and its point put back; a
// product below 1 has nothing before the point.
std::string PlaceSignAndPoint(std::string product, int sign, int fractionDigits) {
  if (static_cast<int>(product.size()) < fractionDigits) {
    product.insert(0, fractionDigits - product.size(), '0');
  }
  if (fractionDigits > 0) product.insert(product.size() - fractionDigits, ".");
  if (sign == 1) product.insert(0, "-");
  return product;
}

// The product read back into decimal and written beside the product of the
// decimal factors; the check is that of the multiplication done in the base.
void CheckProduct(TextFile& report, uint8_t base, const Operands& given, const std::string& product) {
  std::string name = report.Name();
  report.Close();
  Real z = 0;
  ConvertToDecimal(base, product, z, true);
  report.OpenAppend(name);
  report.WriteLine();
  report.WriteLine(FileText("сравним полученный результат с ожидаемым:"));
  report.WriteLine();
  int digits = EffectivePrecision();
  Real expected = given.x * given.y;
  report.WriteLine(RealToText(given.x, digits) + " * " + RealToText(given.y, digits) + " = " +
                   RealToText(z, digits));
  report.WriteLine(RealToText(expected, digits) + " = " + RealToText(z, digits));
  if (ProductIsRight(base, given.a, given.b, product)) {
    ShowCompletion(name, MultiplicationDone);
  } else {
    ReportMismatch(report);
  }
}

}  // namespace

void MultiplyNumbers(uint8_t Base, bool Direct) {
  std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  if (Base == 0) AskBase(Base);
  Operands factors = AskOperands(report, Base, Direct);

  report.WriteLine();
  int sign = WriteSign(report, Base, factors.a, factors.b);
  Magnitude a = WithoutSignAndPoint(factors.a);
  Magnitude b = WithoutSignAndPoint(factors.b);
  int fractionDigits = a.fractionDigits + b.fractionDigits;
  report.WriteLine();
  report.WriteLine(FileText("подсчитаем количество знаков дробной части результата:"));
  report.WriteLine();
  report.WriteLine(std::to_string(a.fractionDigits) + " + " + std::to_string(b.fractionDigits) +
                   " = " + std::to_string(fractionDigits));
  report.WriteLine();
  report.WriteLine(FileText("перемножим модули чисел:"));
  report.WriteLine();
  std::string product = WriteLongMultiplication(report, Base, a.digits, b.digits);
  report.WriteLine();
  std::string result = PlaceSignAndPoint(product, sign, fractionDigits);
  report.WriteLine(FileText("окончательный результат равен: ") + result);

  if (Direct) {
    ShowCompletion(name, MultiplicationDone);
  } else {
    CheckProduct(report, Base, factors, result);
  }
  report.Close();
  ChooseNextStep(Direct ? "2/4/" : "2/3/", "2/");
}
