#include "convert/convert_to_decimal.h"

#include "convert/steps_file.h"

#include "core/digits.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "core/code_pages.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

bool IsSeparator(char ch) { return ch == ',' || ch == '.'; }

// Counts the places after the separator and drops the fraction's trailing zeros
// and a point left standing at the end; gives the count of fraction places.
int NormaliseFraction(std::string& number) {
  size_t separator = number.find(',');
  if (separator == std::string::npos) separator = number.find('.');
  int fraction = separator == std::string::npos ? 0 : static_cast<int>(number.size() - separator - 1);
  if (fraction > 0) {
    while (number.back() == '0') {
      number.pop_back();
      --fraction;
    }
  }
  if (!number.empty() && number.back() == '.') number.pop_back();
  return fraction;
}

// The terms of the expansion, lowest power first, written into the file when
// there is one; gives their exact sum.
Real SumOfTerms(uint8_t base, const std::string& number, int fraction, TextFile* file) {
  const int length = static_cast<int>(number.size());
  int origin = length - fraction;
  BigInt weight = 1;  // in units of base^-fraction
  BigInt sum = 0;
  bool first = true;
  for (int k = length; k >= 1; --k) {
    const char ch = number[k - 1];
    if (IsSeparator(ch)) {
      --origin;
      continue;
    }
    if (ch != '0' && file != nullptr) {
      if (!first) file->Write(" + ");
      if (base > 2) file->Write(std::to_string(DigitValue(ch)) + " * ");
      file->Write(std::to_string(base) + " ^ " + std::to_string(origin - k));
      first = false;
    }
    sum += DigitValue(ch) * weight;
    weight *= base;
  }
  return Real(sum, IntegerPower(base, fraction));
}

bool TakeSign(std::string& number) {
  const bool negative = !number.empty() && number.front() == '-';
  if (negative) number.erase(0, 1);
  return negative;
}

}  // namespace

Real NumeralValue(uint8_t base, std::string numeral) {
  const bool negative = TakeSign(numeral);
  const int fraction = NormaliseFraction(numeral);
  const Real value = SumOfTerms(base, numeral, fraction, nullptr);
  return negative ? Real(-value) : value;
}

void ConvertToDecimal(uint8_t Base, std::string Number, Real& Value, bool ToReport) {
  const bool interactive = Number.empty();
  const int precision = EffectivePrecision();
  const std::string name = interactive ? NextReportName() : CurrentReportName();
  if (Base == 0) AskBase(Base);
  TypedNumber typed;
  if (interactive) {
    typed = AskNumber(0, Base);
    Number = typed.numeral;
  }
  TextFile file;
  OpenStepsFile(file, name, interactive, ToReport);
  if (interactive) {
    file.WriteLine(FileText("дано число: ") + typed.text);
    Value = 0;
  }

  file.WriteLine("");
  file.WriteLine(FileText("переводим число в десятичную систему счисления"));
  file.WriteLine("");
  file.Write("X = ");
  const bool negative = TakeSign(Number);
  if (negative) file.Write("- (");
  const int fraction = NormaliseFraction(Number);
  Real sum = SumOfTerms(Base, Number, fraction, &file);
  if (negative) {
    sum = -sum;
    file.Write(")");
  }
  file.WriteLine(" = " + RealToText(sum, precision));
  file.Close();

  if (interactive) {
    ShowCompletion(name, ConversionDone);
    ChooseNextStep("1/2/", "1/");
  } else {
    Value = sum;
  }
}
