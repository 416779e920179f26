#include "core/long_division.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "core/digit_strings.h"
#include "core/digits.h"
#include "core/numeral.h"
#include "core/page_width.h"
#include "core/periodic_fraction.h"
#include "core/precision_line.h"
#include "core/result_sign.h"

namespace radix {

namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The numeral times the base: its point moves one place to the right and is
// dropped when it would come last, or a 0 is appended. 1.52 gives 15.2, 1.5
// gives 15, 15. and 15 give 150.
void MultiplyByBase(std::string& numeral) {
  if (!numeral.empty() && numeral.back() == '.') numeral.pop_back();
  size_t point = numeral.find('.');
  if (point == std::string::npos) {
    numeral += '0';
    return;
  }
  numeral.erase(point, 1);
  if (point + 1 < numeral.size()) numeral.insert(point + 1, 1, '.');
}

// Moves the divisor's point to its end, the dividend's point as many places.
void MakeDivisorWhole(std::string& dividend, std::string& divisor) {
  for (size_t point = divisor.find('.'); point != std::string::npos; point = divisor.find('.')) {
    if (point + 1 == divisor.size()) {
      divisor.pop_back();
      return;
    }
    std::swap(divisor[point], divisor[point + 1]);
    MultiplyByBase(dividend);
  }
}

// The places of the dividend (a magnitude in normal form) as its row shows
// them: place i, counted from 0 and going on past its last digit with the
// zeros brought down, stands in column i, or i + 1 past the dividend's point.
struct DividendPlaces {
  explicit DividendPlaces(const std::string& dividend)
      : integer_places(static_cast<int>(IntegerLength(dividend))), has_point(dividend.find('.') != std::string::npos) {
    for (char ch : dividend) {
      if (ch != '.') digits += DigitChar(static_cast<int8_t>(DigitValue(ch)));
    }
  }

  int Count() const { return Length(digits); }
  char Digit(int place) const { return place < Count() ? digits[place] : '0'; }
  int Column(int place) const { return has_point && place >= integer_places ? place + 1 : place; }

  // The digits with their last one under place last, and the dividend's point
  // among them when they reach across it.
  std::string Row(std::string row_digits, int last) const {
    const int first = last - Length(row_digits) + 1;
    if (has_point && first < integer_places && integer_places <= last) {
      row_digits.insert(integer_places - first, 1, '.');
    }
    return std::string(Column(first), ' ') + row_digits;
  }

  // A rule under the places from first to last.
  std::string Rule(int first, int last) const {
    return std::string(Column(first), ' ') + std::string(Column(last) - Column(first) + 1, '-');
  }

  std::string digits;
  int integer_places;
  bool has_point;
};

// The long division as it goes: the quotient's digits, one for each place
// worked, the remainder, and how many of the digits found count against the
// fraction digit limit (the first one other than 0, then those other than 0
// after the point).
struct LongDivision {
  uint8_t base;
  const DividendPlaces& places;
  std::string divisor;
  std::string quotient;
  std::string remainder = "0";
  int counted = 0;
  // The columns the rows are moved left by: when a place's rows would pass the
  // page, they begin again at the left margin, and the places after them go on
  // from there.
  int shift = 0;
};

// The rows of one place moved left by the division's shift, which first grows
// so that they begin at the left margin when they would pass the page.
void WriteShifted(LongDivision& s, const std::vector<std::string>& lines, TextSink& rows) {
  const int widest = Length(
      *std::max_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); }));
  if (widest - s.shift > kWidestLine) {
    const std::string& first = lines.front();
    s.shift = static_cast<int>(first.find_first_not_of(' '));
  }
  for (const std::string& line : lines) rows.WriteLine(line.substr(static_cast<size_t>(s.shift)));
}

// The remainder with the digit of the next place brought down.
std::string BringDown(const std::string& remainder, char digit) {
  return remainder == "0" ? std::string(1, digit) : remainder + digit;
}

// The first count digits of a digit string read as a whole number.
uint64_t LeadingValue(uint8_t base, const std::string& digits, std::size_t count) {
  uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value * base + DigitValue(digits[i]);
  return value;
}

// The quotient digit lies between two bounds that the leading digits of
// partial and divisor (whole numbers without leading zeros) give: the
// divisor's first digits d (at most kLeadingDigits) and as many more of
// partial's as it is longer than them, p, with the same number of places
// below both; then p / (d + 1) <= digit <= p / d, the two equal when d is the
// whole divisor. Most places need one product at most.
constexpr std::size_t kLeadingDigits = 10;

struct DigitBounds {
  int low;
  int high;
};

DigitBounds QuotientDigitBounds(uint8_t base, const std::string& divisor, const std::string& partial) {
  if (partial.size() < divisor.size()) return {0, 0};
  const std::size_t count = std::min(divisor.size(), kLeadingDigits);
  const std::size_t places_below = divisor.size() - count;
  if (partial.size() - places_below > count + 1) return {0, base - 1};
  const uint64_t d = LeadingValue(base, divisor, count);
  const uint64_t p = LeadingValue(base, partial, partial.size() - places_below);
  const int high = static_cast<int>(std::min<uint64_t>(base - 1, p / d));
  if (places_below == 0) return {high, high};
  return {static_cast<int>(std::min<uint64_t>(high, p / (d + 1))), high};
}

// The largest digit whose product with the divisor is not more than partial,
// product then being that product; 0 when there is none.
char LargestDigit(uint8_t base, const std::string& divisor, const std::string& partial, std::string& product) {
  const DigitBounds bounds = QuotientDigitBounds(base, divisor, partial);
  for (int digit = bounds.high; digit > bounds.low; --digit) {
    product = MultiplyByDigit(base, divisor, DigitChar(static_cast<int8_t>(digit)));
    if (CompareMagnitudes(partial, product) >= 0) return DigitChar(static_cast<int8_t>(digit));
  }
  if (bounds.low == 0) return '0';
  product = MultiplyByDigit(base, divisor, DigitChar(static_cast<int8_t>(bounds.low)));
  return DigitChar(static_cast<int8_t>(bounds.low));
}

// One place of the division: the quotient digit it gives and, for a digit
// other than 0, its rows: the partial dividend (not while it is the first
// places of the dividend's own row), the product under it and a rule.
void WorkPlace(LongDivision& s, int place, TextSink& rows) {
  const std::string partial = BringDown(s.remainder, s.places.Digit(place));
  std::string product;
  const char digit = LargestDigit(s.base, s.divisor, partial, product);
  s.quotient += digit;
  if (digit == '0') {
    s.remainder = partial;
    return;
  }
  std::vector<std::string> lines;
  if (s.counted > 0 || place >= s.places.Count()) lines.push_back(s.places.Row(partial, place));
  lines.push_back(s.places.Row(product, place));
  lines.push_back(s.places.Rule(place - Length(partial) + 1, place));
  WriteShifted(s, lines, rows);
  s.remainder = AddDigitStrings(s.base, partial, "-" + product);
  if (s.counted == 0 || place >= s.places.integer_places) ++s.counted;
}

// Where the corner stops: when the dividend's places are all brought down
// and the remainder is zero, or they are and the quotient has through_period
// digits after its point; without through_period, when it has found more
// digits than digit_limit (the first other than 0, then those other than 0
// after the point).
struct QuotientEnd {
  std::optional<int> through_period;
  int digit_limit;
  int precision;  // the digit limit's
};

bool Reached(const LongDivision& s, int place, const QuotientEnd& end) {
  if (!end.through_period) return s.counted > end.digit_limit;
  return place + 1 >= s.places.Count() && place + 1 - s.places.integer_places >= *end.through_period;
}

// The quotient's digits as the corner found them, without leading zeros (a
// corner that stops at a digit 0 keeps it: 0.010 for 1 / 11 in base 2), and
// whether it stopped at the digit limit with a remainder left.
struct WorkedPlaces {
  std::string quotient;
  bool cut;
};

// The rows under the dividend, ending with the last remainder (none for a
// dividend of value zero).
WorkedPlaces WorkPlaces(uint8_t base, const DividendPlaces& places, const std::string& divisor, const QuotientEnd& end,
                        TextSink& rows) {
  LongDivision s{base, places, divisor, "", "0", 0};
  int place = 0;
  for (;; ++place) {
    WorkPlace(s, place, rows);
    if (Reached(s, place, end)) break;
    if (place + 1 >= places.Count() && IsZeroNumeral(s.remainder)) break;
  }
  if (s.counted > 0) WriteShifted(s, {places.Row(s.remainder, place)}, rows);
  s.quotient.insert(places.integer_places, 1, '.');
  if (s.quotient.back() == '.') s.quotient.pop_back();
  const size_t first = std::min(s.quotient.find_first_not_of('0'), IntegerLength(s.quotient) - 1);
  return {s.quotient.substr(first), !end.through_period && !IsZeroNumeral(s.remainder)};
}

// The text, blanks up to the corner's bar, the bar and what stands beside it.
std::string BesideBar(const std::string& text, int bar, const std::string& beside) {
  return text + std::string(bar - Length(text), ' ') + "|" + beside;
}

// The quotient in parts that fit beside the bar: one part when it fits or
// holds a numeral too long for any line, else as many as it takes.
std::vector<std::string> QuotientParts(const std::string& quotient, int bar) {
  const int room = kWidestLine - bar - 1;
  if (Length(quotient) <= room || room <= 0 || HoldsLongNumeral(quotient)) return {quotient};
  std::vector<std::string> parts;
  for (size_t at = 0; at < quotient.size(); at += static_cast<size_t>(room)) {
    parts.push_back(quotient.substr(at, static_cast<size_t>(room)));
  }
  return parts;
}

// The first row, the divisor's rule and the quotient under it (carried on
// beside the bar over the lines below when it would pass the page), with the
// first rows of the work beside them while they fit under the dividend, and
// the other rows below.
void WriteCorner(const std::string& dividend, const std::string& divisor, const std::string& quotient,
                 const std::vector<std::string>& rows, TextSink& steps) {
  const int bar = Length(dividend);
  steps.WriteLine(dividend + "|" + divisor);
  const bool beside = rows.size() >= 2 && Length(rows[0]) <= bar && Length(rows[1]) <= bar;
  const std::vector<std::string> parts = QuotientParts(quotient, bar);
  const std::string rule(std::max(Length(divisor), Length(parts.front())), '-');
  steps.WriteLine(BesideBar(beside ? rows[0] : "", bar, rule));
  steps.WriteLine(BesideBar(beside ? rows[1] : "", bar, parts.front()));
  size_t next = beside ? 2 : 0;
  for (size_t i = 1; i < parts.size(); ++i) {
    const bool fits = beside && next < rows.size() && Length(rows[next]) <= bar;
    steps.WriteLine(BesideBar(fits ? rows[next++] : "", bar, parts[i]));
  }
  for (; next < rows.size(); ++next) steps.WriteLine(rows[next]);
}

// "делитель сделаем целым: перенесём точку в обоих числах на 2 знака вправо:
// 12.5 / 0.25 = 1250 / 25", with the word that agrees with the number of
// places, and the division from its "12.5" on a line of its own when the
// whole is too wide, broken after its "=" and before its "/" when still too
// wide.
void WritePointShift(int places, const std::string& given, const std::string& shifted, TextSink& steps) {
  const int last = places % 10;
  const bool teens = places % 100 / 10 == 1;
  const char* word = teens || last == 0 || last > 4 ? " знаков" : last == 1 ? " знак" : " знака";
  const std::string head = FileText("делитель сделаем целым: перенесём точку в обоих числах на ") +
                           std::to_string(places) + FileText(word) + FileText(" вправо:");
  const std::string division = given + " = " + shifted;
  if (Length(head) + 1 + Length(division) <= kWidestLine || HoldsLongNumeral(division)) {
    steps.WriteLine(head + " " + division);
    return;
  }
  steps.WriteLine(head);
  WriteEquality(division, steps);
}

// The magnitudes (the divisor whole, both in normal form) divided, from the
// heading to the line after the corner, after the precision when the digit
// limit cuts the quotient; gives the quotient in normal form. The corner's
// head is the quotient, so its rows are worked out first.
std::string DivideMagnitudes(uint8_t base, const std::string& dividend, const std::string& divisor,
                             const QuotientEnd& end, TextSink& steps) {
  StringSink rows;
  const WorkedPlaces worked = WorkPlaces(base, DividendPlaces(dividend), divisor, end, rows);
  if (worked.cut) StatePrecisionOnce(end.precision, steps);
  steps.WriteLine(FileText("поделим модули чисел:"));
  steps.WriteLine();
  WriteCorner(dividend, divisor, worked.quotient, rows.Lines(), steps);
  steps.WriteLine();
  return NormalNumeral(worked.quotient);
}

}  // namespace

bool IsZeroNumeral(const std::string& numeral) {
  return std::all_of(numeral.begin(), numeral.end(), [](char ch) { return DigitValue(ch) == 0; });
}

std::string DivideLong(int base, std::string dividend, std::string divisor, int precision, int least_digits,
                       TextSink& steps) {
  const std::string given = OperationText(NormalNumeral(dividend), " / ", NormalNumeral(divisor));
  const Real exact = NumeralValue(base, dividend) / NumeralValue(base, divisor);
  const int sign_a = TakeSign(dividend) ? 1 : 0;
  const int sign_b = TakeSign(divisor) ? 1 : 0;
  dividend = NormalNumeral(dividend);
  divisor = NormalNumeral(divisor);
  const std::string magnitudes = OperationText(dividend, " / ", divisor);
  const size_t point = divisor.find('.');
  const int places = point == std::string::npos ? 0 : Length(divisor) - static_cast<int>(point) - 1;
  MakeDivisorWhole(dividend, divisor);
  steps.WriteLine();
  const int sign = WriteResultSign(sign_a, sign_b, steps);
  steps.WriteLine();
  if (places > 0) {
    WritePointShift(places, magnitudes, OperationText(NormalNumeral(dividend), " / ", NormalNumeral(divisor)), steps);
    steps.WriteLine();
  }
  const QuotientEnd end{DigitsThroughPeriod(base, exact, least_digits), FractionDigitLimit(base, precision), precision};
  std::string quotient =
      DivideMagnitudes(static_cast<uint8_t>(base), NormalNumeral(dividend), NormalNumeral(divisor), end, steps);
  if (sign == 1 && quotient != "0") quotient = "-" + quotient;
  WriteWithin(FileText("окончательный результат равен:"), quotient, steps);
  WritePeriodLine(given, FindPeriod(base, exact), steps);
  return quotient;
}

}  // namespace radix
