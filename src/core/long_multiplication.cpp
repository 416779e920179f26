#include "core/long_multiplication.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/code_pages.h"
#include "core/digit_strings.h"
#include "core/digits.h"
#include "core/numeral.h"
#include "core/page_width.h"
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

// The running sum of the partial products, kept as digit values from the
// lowest place up, so that adding a partial product touches only its places.
class RunningSum {
 public:
  RunningSum(uint8_t base, std::size_t places) : base_(base), digits_(places + 1, 0) {}

  // Adds the partial product shifted up by shift places.
  void Add(const std::string& partial, std::size_t shift) {
    int carry = 0;
    std::size_t place = shift;
    for (std::size_t i = partial.size(); i-- > 0; ++place) carry = Put(place, carry + DigitValue(partial[i]));
    for (; carry > 0; ++place) carry = Put(place, carry);
  }

  // The sum without leading zeros, "0" for zero.
  std::string Text() const {
    std::size_t top = digits_.size();
    while (top > 1 && digits_[top - 1] == 0) --top;
    std::string text(top, '0');
    for (std::size_t i = 0; i < top; ++i) text[top - 1 - i] = DigitChar(static_cast<int8_t>(digits_[i]));
    return text;
  }

 private:
  // Adds value (a digit and a carry of 1 at most) to the digit at the place;
  // gives what is carried on, 0 or 1.
  int Put(std::size_t place, int value) {
    value += digits_[place];
    const int carry = value >= base_ ? 1 : 0;
    digits_[place] = static_cast<uint8_t>(value - carry * base_);
    return carry;
  }

  uint8_t base_;
  std::vector<uint8_t> digits_;
};

// The magnitudes as whole numbers: each partial product under its digit of b,
// the running sum before each partial product and once more at the end. Each
// partial product is worked out once and added at the place of its digit.
std::string WriteRows(uint8_t base, const std::string& a, const std::string& b, TextSink& steps) {
  const int wa = static_cast<int>(a.size());
  const int wb = static_cast<int>(b.size());
  const int width = wa + wb;
  WriteRightAligned(steps, a, width);
  WriteRightAligned(steps, b, width);
  WriteRule(steps, width);
  RunningSum sum(base, width);
  std::string partial;
  if (wb > 0 && b[wb - 1] != '0') partial = MultiplyByDigit(base, a, b[wb - 1]);
  for (int i = wb - 1; i >= 0; --i) {
    if (b[i] != '0') sum.Add(partial, wb - 1 - i);
    if (i == 0 || b[i - 1] != '0') WriteRightAligned(steps, sum.Text(), width);
    if (i > 0 && b[i - 1] != '0') {
      partial = MultiplyByDigit(base, a, b[i - 1]);
      WriteRightAligned(steps, partial, width - (wb - i));
      WriteRule(steps, width);
    }
  }
  return sum.Text();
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
  WriteWithin(FileText("окончательный результат равен:"), result, steps);
  return result;
}

}  // namespace radix
