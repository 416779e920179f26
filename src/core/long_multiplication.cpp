#include "core/long_multiplication.h"

#include <algorithm>

#include "core/code_pages.h"
#include "core/digit_strings.h"
#include "core/numeral.h"
#include "core/result_sign.h"

namespace radix {

namespace {

// A factor without its sign and its first point, and the count of digits
// that stood after that point.
struct Magnitude {
  std::string digits;
  int fraction_digits = 0;
};

Magnitude WithoutSignAndPoint(std::string numeral) {
  if (SignDigit(numeral) == 1) numeral.erase(0, 1);
  Magnitude magnitude;
  const std::size_t point = numeral.find('.');
  if (point != std::string::npos) {
    magnitude.fraction_digits = static_cast<int>(numeral.size() - point - 1);
    numeral.erase(point, 1);
  }
  magnitude.digits = numeral;
  return magnitude;
}

void WriteRightAligned(TextSink& steps, const std::string& text, int column) {
  WriteRepeated(steps, column - static_cast<int>(text.size()), ' ');
  steps.WriteLine(text);
}

void WriteRule(TextSink& steps, int width) {
  WriteRepeated(steps, width, '-');
  steps.WriteLine();
}

// The magnitudes as whole numbers: each partial product under its digit of b,
// the running sum before each partial product and once more at the end. Each
// partial product is worked out once, and added to the sum with as many zeros
// after it as its digit has places to the right.
std::string WriteRows(uint8_t base, const std::string& a, const std::string& b, TextSink& steps) {
  const int wa = static_cast<int>(a.size());
  const int wb = static_cast<int>(b.size());
  const int width = wa + wb;
  WriteRightAligned(steps, a, width);
  WriteRightAligned(steps, b, width);
  WriteRule(steps, width);
  std::string sum = "0";
  std::string partial;
  if (wb > 0 && b[wb - 1] != '0') partial = MultiplyByDigit(base, a, b[wb - 1]);
  for (int i = wb - 1; i >= 0; --i) {
    if (b[i] != '0') sum = AddDigitStrings(base, sum, partial.append(wb - 1 - i, '0'));
    if (i == 0 || b[i - 1] != '0') WriteRightAligned(steps, sum, width);
    if (i > 0 && b[i - 1] != '0') {
      partial = MultiplyByDigit(base, a, b[i - 1]);
      WriteRightAligned(steps, partial, width - (wb - i));
      WriteRule(steps, width);
    }
  }
  return sum;
}

std::string PlaceSignAndPoint(std::string product, int sign, int fraction_digits) {
  if (static_cast<int>(product.size()) < fraction_digits) {
    product.insert(0, fraction_digits - product.size(), '0');
  }
  if (fraction_digits > 0) product.insert(product.size() - fraction_digits, ".");
  if (sign == 1) product.insert(0, "-");
  return product;
}

}  // namespace

std::string MultiplyLong(int base, const std::string& a, const std::string& b, TextSink& steps) {
  const int sign = WriteResultSign(SignDigit(a), SignDigit(b), steps);
  const Magnitude x = WithoutSignAndPoint(a);
  const Magnitude y = WithoutSignAndPoint(b);
  const int fraction_digits = x.fraction_digits + y.fraction_digits;
  steps.WriteLine();
  steps.WriteLine(FileText("подсчитаем количество знаков дробной части результата:"));
  steps.WriteLine();
  steps.WriteLine(std::to_string(x.fraction_digits) + " + " + std::to_string(y.fraction_digits) + " = " +
                  std::to_string(fraction_digits));
  steps.WriteLine();
  steps.WriteLine(FileText("перемножим модули чисел:"));
  steps.WriteLine();
  const std::string product = WriteRows(static_cast<uint8_t>(base), x.digits, y.digits, steps);
  steps.WriteLine();
  const std::string result = NormalNumeral(PlaceSignAndPoint(product, sign, fraction_digits));
  steps.WriteLine(FileText("окончательный результат равен: ") + result);
  return result;
}

}  // namespace radix
