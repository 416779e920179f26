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

bool IsDigitOf(char ch, int base) {
  const bool digit =
      std::isdigit(static_cast<unsigned char>(ch)) || std::string_view("ABCDEF").find(ch) != std::string_view::npos;
  return digit && DigitValue(ch) < base;
}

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

// The value cut towards zero after places digits of the base.
Real CutAfter(const Real& value, int places, int base) {
  const BigInt unit = IntegerPower(base, places);
  return Real(Trunc(value * unit)) / unit;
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

int FirstDifferingDigit(const WrittenNumber& stated, const WrittenNumber& answer) {
  const std::string stated_whole = stated.whole.empty() ? "0" : stated.whole;
  std::string answer_whole = answer.whole.empty() ? "0" : answer.whole;
  if (answer_whole.size() > stated_whole.size()) return 1;
  answer_whole.insert(0, stated_whole.size() - answer_whole.size(), '0');
  const size_t places =
      std::max(stated.fraction.size() + stated.period.size(), answer.fraction.size() + answer.period.size());
  // The digits of a result cut short end where the report stopped.
  const size_t stated_places = stated.cut ? stated.fraction.size() : places;
  return FirstDifference(stated_whole + FractionDigits(stated, stated_places),
                         answer_whole + FractionDigits(answer, places));
}

// Whether the answer is the result cut after its own places, at least precision of them.
bool IsCutResult(const WrittenNumber& stated, const Real& result, const WrittenNumber& answer, const Real& value,
                 int base, int precision) {
  const int places = static_cast<int>(answer.fraction.size());
  if (!answer.period.empty() || answer.cut || places < precision) return false;
  if (stated.cut && places > static_cast<int>(stated.fraction.size())) return false;
  return CutAfter(result, places, base) == value;
}

AnswerVerdict Wrong(int first_difference) { return {AnswerMatch::kWrong, first_difference}; }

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

AnswerVerdict CompareNumber(std::string_view stated, std::string_view answer, int base, int precision) {
  const std::optional<WrittenNumber> result = ReadNumber(stated, base);
  const std::optional<WrittenNumber> given = ReadNumber(answer, base);
  if (!given) return {AnswerMatch::kUnreadable};
  if (!result) return Wrong(1);
  const Real result_value = ValueOf(*result, base);
  const Real value = ValueOf(*given, base);
  if (value == result_value || IsCutResult(*result, result_value, *given, value, base, precision)) {
    return {AnswerMatch::kRight};
  }
  if (value == -result_value) return Wrong(0);
  return Wrong(FirstDifferingDigit(*result, *given));
}

std::optional<Real> WrittenValue(std::string_view text, int base) {
  const std::optional<WrittenNumber> number = ReadNumber(text, base);
  if (!number || number->cut) return std::nullopt;
  return ValueOf(*number, base);
}

AnswerVerdict CompareCode(std::string_view stated, std::string_view answer) {
  if (Trimmed(answer) == Trimmed(stated)) return {AnswerMatch::kRight};  // copied from the key, cell and all
  const size_t cell_at = stated.find(';');
  const std::string_view code = stated.substr(0, std::min(stated.find("..."), cell_at));
  const std::string code_digits = BinaryDigits(code);
  const std::string cell_digits =
      cell_at == std::string_view::npos ? "" : BinaryDigits(stated.substr(stated.rfind(':') + 1));
  if (Trimmed(answer).empty() || answer.find_first_not_of("01., \t") != std::string_view::npos) {
    return {AnswerMatch::kUnreadable};
  }
  const std::string digits = BinaryDigits(answer);
  if (digits == code_digits || (!cell_digits.empty() && digits == cell_digits)) return {AnswerMatch::kRight};
  const bool as_cell = !cell_digits.empty() && digits.size() == cell_digits.size();
  return Wrong(FirstDifference(as_cell ? cell_digits : code_digits, digits));
}

AnswerVerdict CompareCodes(std::string_view stated, std::string_view answer, int base) {
  const std::vector<std::string> codes = Words(stated, kBlanks);
  const std::vector<std::string> given = Words(answer, " \t,;");
  std::vector<Real> values;
  for (const std::string& word : given) {
    const std::optional<WrittenNumber> number = ReadNumber(word, base);
    if (!number || number->negative || !number->fraction.empty() || !number->period.empty() || number->cut) {
      return {AnswerMatch::kUnreadable};
    }
    values.push_back(ValueOf(*number, base));
  }
  for (size_t i = 0; i < codes.size() || i < values.size(); ++i) {
    const std::optional<WrittenNumber> code = i < codes.size() ? ReadNumber(codes[i], base) : std::nullopt;
    if (i >= codes.size() || i >= values.size() || !code || ValueOf(*code, base) != values[i]) {
      return Wrong(static_cast<int>(i) + 1);
    }
  }
  return {AnswerMatch::kRight};
}

AnswerVerdict CompareText(std::string_view stated, std::string_view answer) {
  const std::u32string result = Characters(Trimmed(stated));
  const std::u32string given = Characters(Trimmed(answer));
  if (result == given) return {AnswerMatch::kRight};
  return Wrong(FirstDifference(result, given));
}

}  // namespace radix
