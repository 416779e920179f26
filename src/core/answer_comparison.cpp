#include "core/answer_comparison.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/code_pages.h"
#include "core/digits.h"
#include "core/real.h"

namespace radix {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A number as written: sign, integer digits (no leading zeros), the digits
// after the point before the period, the period, whether it was cut ("...").
struct WrittenNumber {
  bool negative = false;
  std::string whole;
  std::string fraction;
  std::string period;
  bool cut = false;
};

bool IsDigitOf(char ch, int base) { return IsDigitChar(ch) && DigitValue(ch) < base; }

// Takes the digits of the base from the front of text, in capitals.
std::string TakeDigits(std::string_view& text, int base) {
  std::string digits;
  while (!text.empty() && IsDigitOf(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))), base)) {
    digits += static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    text.remove_prefix(1);
  }
  return digits;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<WrittenNumber> ReadNumber(std::string_view text, int base) {
  text = Trimmed(text);
  WrittenNumber number;
  number.negative = TakePrefix(text, "-");
  if (!number.negative) TakePrefix(text, "+");
  number.whole = TakeDigits(text, base);
  const bool point = TakePrefix(text, ".") || TakePrefix(text, ",");
  if (point) number.fraction = TakeDigits(text, base);
  if (point && TakePrefix(text, "(")) {
    number.period = TakeDigits(text, base);
    if (number.period.empty() || !TakePrefix(text, ")")) return std::nullopt;
  }
  number.cut = TakePrefix(text, "...");
  if (!text.empty() || (number.whole.empty() && number.fraction.empty() && number.period.empty())) {
    return std::nullopt;
  }
  number.whole.erase(0, std::min(number.whole.find_first_not_of('0'), number.whole.size()));
  return number;
}

BigInt DigitsValue(std::string_view digits, int base) {
  BigInt value = 0;
  for (char ch : digits) value = value * base + DigitValue(ch);
  return value;
}

Real ValueOf(const WrittenNumber& number, int base) {
  const int places = static_cast<int>(number.fraction.size());
  Real value =
      Real(DigitsValue(number.whole, base)) + Real(DigitsValue(number.fraction, base)) / IntegerPower(base, places);
  if (!number.period.empty()) {
    const BigInt repeat = IntegerPower(base, static_cast<int>(number.period.size())) - 1;
    value += Real(DigitsValue(number.period, base)) / (repeat * IntegerPower(base, places));
  }
  return number.negative ? Real(-value) : value;
}

// The value cut towards zero, or rounded half away from zero, after places digits of the base.
Real CutAfter(const Real& value, int places, int base) {
  const BigInt unit = IntegerPower(base, places);
  return Real(Trunc(value * unit)) / unit;
}
Real RoundedAt(const Real& value, int places, int base) {
  const BigInt unit = IntegerPower(base, places);
  const Real half = Real(1) / 2;
  return Real(value < Real(0) ? Trunc(value * unit - half) : Trunc(value * unit + half)) / unit;
}

// The digits after the point, the period repeated, up to count of them.
std::string FractionDigits(const WrittenNumber& number, size_t count) {
  std::string digits = number.fraction;
  while (digits.size() < count) digits += number.period.empty() ? std::string(1, '0') : number.period;
  return digits.substr(0, count);
}

// The place (from 1) of the first character in which the answer differs from the result.
template <typename Text>
int FirstDifference(const Text& stated, const Text& answer) {
  const size_t common = std::min(stated.size(), answer.size());
  size_t at = 0;
  while (at < common && stated[at] == answer[at]) ++at;
  return static_cast<int>(at) + 1;
}

AnswerVerdict Wrong(std::string reason) { return {AnswerMatch::kWrong, std::move(reason)}; }

std::string Ordinal(size_t place) { return (place == 2 ? "во " : "в ") + std::to_string(place) + "-м"; }

// The first digit in which the answer differs from the result, counted from the point.
std::string DifferingDigit(const WrittenNumber& stated, const WrittenNumber& answer) {
  std::string stated_whole = stated.whole;
  std::string answer_whole = answer.whole;
  const size_t width = std::max(stated_whole.size(), answer_whole.size());
  stated_whole.insert(0, width - stated_whole.size(), '0');
  answer_whole.insert(0, width - answer_whole.size(), '0');
  for (size_t at = 0; at < width; ++at) {
    if (stated_whole[at] != answer_whole[at]) return "не та цифра " + Ordinal(width - at) + " разряде целой части";
  }
  const size_t places =
      std::max(stated.fraction.size() + stated.period.size(), answer.fraction.size() + answer.period.size());
  // The digits of a result cut short end where the report stopped.
  const size_t known = stated.cut ? std::min(places, stated.fraction.size()) : places;
  const std::string stated_digits = FractionDigits(stated, known);
  const std::string answer_digits = FractionDigits(answer, places);
  size_t at = 0;
  while (at < known && stated_digits[at] == answer_digits[at]) ++at;
  return "не та цифра " + Ordinal(at + 1) + " знаке после точки";
}

std::string TooFewPlaces(size_t places) {
  const bool one = places % 10 == 1 && places % 100 != 11;
  return "мало знаков — нужно не меньше " + std::to_string(places) + (one ? " знака" : " знаков") + " после точки";
}

// The verdict of an answer that is the result cut or rounded after its own
// places; none when it is not.
std::optional<AnswerVerdict> NearVerdict(const WrittenNumber& stated, const Real& result, const WrittenNumber& answer,
                                         const Real& value, int base, int precision, bool period_asked) {
  const size_t places = answer.fraction.size();
  if (!answer.period.empty() || answer.cut) return std::nullopt;
  if (stated.cut && places > stated.fraction.size()) return std::nullopt;
  const int at = static_cast<int>(places);
  if (CutAfter(result, at, base) != value && RoundedAt(result, at, base) != value) return std::nullopt;
  const bool ends = stated.period.empty() && !stated.cut;
  if (ends) return Wrong(TooFewPlaces(stated.fraction.size()));
  if (period_asked && !stated.period.empty()) return Wrong("дробь периодическая — запишите период");
  if (places < static_cast<size_t>(precision)) return Wrong(TooFewPlaces(static_cast<size_t>(precision)));
  return AnswerVerdict{AnswerMatch::kRight, ""};
}

std::string NoBlanks(std::string_view text) {
  std::string kept;
  for (char ch : text) {
    if (ch != ' ' && ch != '\t') kept += ch;
  }
  return kept;
}

// The first digit of a code that differs, counted from its last one.
std::string DifferingCodeDigit(const std::string& expected, const std::string& given) {
  if (expected.size() != given.size()) return "не то число цифр";
  size_t at = 0;
  while (at < expected.size() && expected[at] == given[at]) ++at;
  if (at == expected.size()) return "точка не на месте";
  return "не та цифра " + Ordinal(expected.size() - at) + " разряде";
}

std::string BinaryDigits(std::string_view text) {
  std::string digits;
  for (char ch : text) {
    if (ch == '0' || ch == '1') digits += ch;
  }
  return digits;
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;
       start = text.find_first_not_of(separators, start)) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    words.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

std::u32string Characters(std::string_view utf8) {
  std::u32string characters;
  for (size_t at = 0; at < utf8.size();) characters += DecodeUtf8(utf8, at);
  return characters;
}

}  // namespace

AnswerVerdict CompareNumber(std::string_view stated, std::string_view answer, int base, int precision,
                            bool period_asked) {
  const std::optional<WrittenNumber> result = ReadNumber(stated, base);
  const std::optional<WrittenNumber> given = ReadNumber(answer, base);
  if (!given) return {AnswerMatch::kUnreadable, ""};
  if (!result) return Wrong("это не число");
  const Real result_value = ValueOf(*result, base);
  const Real value = ValueOf(*given, base);
  if (value == result_value && !result->cut) return {AnswerMatch::kRight, ""};
  if (const std::optional<AnswerVerdict> near =
          NearVerdict(*result, result_value, *given, value, base, precision, period_asked)) {
    return *near;
  }
  if (value == -result_value && value != Real(0)) return Wrong("не тот знак");
  return Wrong(DifferingDigit(*result, *given));
}

std::optional<Real> WrittenValue(std::string_view text, int base) {
  const std::optional<WrittenNumber> number = ReadNumber(text, base);
  if (!number || number->cut) return std::nullopt;
  return ValueOf(*number, base);
}

AnswerVerdict CompareCode(std::string_view stated, std::string_view answer, char extension) {
  if (Trimmed(answer) == Trimmed(stated)) return {AnswerMatch::kRight, ""};  // copied from the key, cell and all
  if (Trimmed(answer).empty() || answer.find_first_not_of("01., \t") != std::string_view::npos) {
    return {AnswerMatch::kUnreadable, ""};
  }
  const size_t cell_at = stated.find(';');
  const std::string code = NoBlanks(stated.substr(0, std::min(stated.find("..."), cell_at)));
  const std::string cell = cell_at == std::string_view::npos ? "" : BinaryDigits(stated.substr(stated.rfind(':') + 1));
  const std::string given = NoBlanks(answer);
  const bool sign_point = given.size() > 1 && (given[1] == '.' || given[1] == ',');
  if (!given.empty() && !code.empty() && given[0] != code[0]) return Wrong("не тот знак");
  const char widen = code.empty() || code[0] == '0' ? '0' : extension;
  // The form widened to the answer's length: the sign, then the extension digits.
  const auto widened = [&](const std::string& form) {
    std::string wide = form;
    if (given.size() > form.size())
      wide.insert(form.size() > 1 && form[1] == '.' ? 2 : 1, given.size() - form.size(), widen);
    return wide;
  };
  if (sign_point || cell.empty()) {
    std::string form = given;
    for (char& ch : form) ch = ch == ',' ? '.' : ch;
    const std::string wide = widened(code);
    if (wide == form) return {AnswerMatch::kRight, ""};
    return Wrong(DifferingCodeDigit(BinaryDigits(wide), BinaryDigits(form)));
  }
  const std::string digits = BinaryDigits(given);
  if (digits.size() < cell.size()) return Wrong("нужна " + std::to_string(cell.size()) + "-разрядная ячейка");
  std::string wide = cell;
  wide.insert(1, digits.size() - cell.size(), widen);
  if (digits == wide) return {AnswerMatch::kRight, ""};
  return Wrong(DifferingCodeDigit(wide, digits));
}

AnswerVerdict CompareCodes(std::string_view stated, std::string_view answer, int base) {
  const std::vector<std::string> codes = Words(stated, kBlanks);
  const std::vector<std::string> given = Words(answer, " \t,;");
  std::vector<Real> values;
  for (const std::string& word : given) {
    const std::optional<WrittenNumber> number = ReadNumber(word, base);
    if (!number || number->negative || !number->fraction.empty() || !number->period.empty() || number->cut) {
      return {AnswerMatch::kUnreadable, ""};
    }
    values.push_back(ValueOf(*number, base));
  }
  for (size_t i = 0; i < codes.size() || i < values.size(); ++i) {
    const std::optional<WrittenNumber> code = i < codes.size() ? ReadNumber(codes[i], base) : std::nullopt;
    if (i >= codes.size() || i >= values.size() || !code || ValueOf(*code, base) != values[i]) {
      const bool counted = i < codes.size() && i < values.size();
      return Wrong(counted ? "не тот " + std::to_string(i + 1) + "-й код" : std::string("не то число кодов"));
    }
  }
  return {AnswerMatch::kRight, ""};
}

AnswerVerdict CompareText(std::string_view stated, std::string_view answer) {
  const std::u32string result = Characters(Trimmed(stated));
  const std::u32string given = Characters(Trimmed(answer));
  if (result == given) return {AnswerMatch::kRight, ""};
  const int place = FirstDifference(result, given);
  const bool counted = static_cast<size_t>(place) <= std::min(result.size(), given.size());
  return Wrong(counted ? "не тот " + std::to_string(place) + "-й символ" : std::string("не то число символов"));
}

}  // namespace radix
