#include "app/solve_arguments.h"

#include <algorithm>
#include <vector>

#include "core/code_pages.h"
#include "core/convert_from_decimal.h"
#include "platform/line_input.h"
#include "ui/number_form.h"
#include "ui/prompt_messages.h"

namespace {

constexpr int kLowestBase = 2;
constexpr int kHighestBase = 16;
constexpr int kMostPlaces = 8;
// The most characters a line of the prompts takes: a longer number cannot be
// typed in the menus, so it is refused here too.
constexpr size_t kLongestNumber = 255;

[[noreturn]] void Refuse(std::string_view name, std::string_view text, std::string_view why) {
  throw BadInput{std::string(name) + " «" + std::string(text) + "»: " + std::string(why)};
}

// The screen lines of a refusal as one line of UTF-8.
std::string JoinedScreenLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + DosToUtf8(line);
  return joined;
}

// The DOS code of a character as a key brings it, or -1 when it has none.
int DosCode(char32_t ch) { return ch < 0x80 ? static_cast<int>(ch) : UnicodeToDosChar(ch); }

// A whole number of digits alone that is too long for 64 bits: the base
// prompt reads it as 0, which is out of range.
bool IsLongWholeNumber(std::string_view word) {
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
  return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

void RefuseLong(std::string_view name, size_t length) {
  if (length <= kLongestNumber) return;
  throw BadInput{std::string(name) + ": ОШИБКА, в числе " + std::to_string(length) + " знаков, а в строку ввода их входит " +
                 std::to_string(kLongestNumber)};
}

}  // namespace

int BaseArgument(std::string_view name, std::string_view text) {
  text = WithoutBlanksAround(text);
  RefuseLong(name, text.size());
  long long base = 0;
  if (!ParseWholeNumber(text, base) && !IsLongWholeNumber(text)) Refuse(name, text, kNotANumber);
  if (base < kLowestBase || base > kHighestBase) Refuse(name, text, kBaseOutOfRange);
  return static_cast<int>(base);
}

TypedNumber NumeralArgument(std::string_view name, std::string_view text, int base) {
  text = WithoutBlanksAround(text);
  // A character without a DOS code stands as "?", which the check refuses by name.
  std::string dos;
  std::string first_without_code;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const int code = DosCode(DecodeUtf8(text, pos));
    if (code < 0) {
      first_without_code = text.substr(start, pos - start);
      dos += '?';
      break;
    }
    dos += static_cast<char>(code);
  }
  RefuseLong(name, dos.size());
  std::string why = JoinedScreenLines(NumberRefusal(dos, static_cast<uint8_t>(base)));
  if (!first_without_code.empty() && dos.find('?') == dos.size() - 1 && why.ends_with("символа ?")) {
    why.replace(why.size() - 1, 1, first_without_code);
  }
  if (!why.empty()) Refuse(name, text, why);
  TypedNumber typed{dos, dos};
  std::replace(typed.numeral.begin(), typed.numeral.end(), ',', '.');
  return typed;
}

Real LadderDecimalArgument(std::string_view name, std::string_view text, int precision) {
  text = WithoutBlanksAround(text);
  RefuseLong(name, text.size());
  Real typed = 0;
  if (!ParseDecimal(text, typed)) Refuse(name, text, kNotADecimal);
  const Real value = CutToPrecision(typed, precision);
  if (!FitsLadder(value)) Refuse(name, text, kTooLargeForLadder);
  return value;
}

std::string DosTextArgument(std::string_view name, std::string_view text) {
  std::string dos;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const int code = DosCode(DecodeUtf8(text, pos));
    if (code < 0) {
      Refuse(name, text, "ОШИБКА, у символа " + std::string(text.substr(start, pos - start)) + " нет кода в таблице DOS");
    }
    dos += static_cast<char>(code);
  }
  return dos;
}

int PrecisionArgument(std::string_view text) {
  const std::string_view digits = WithoutBlanksAround(text);
  if (digits.size() != 1 || digits[0] < '0' || digits[0] > '0' + kMostPlaces) {
    Refuse("точность", text, "ОШИБКА, точность должна быть целым числом от 0 до 8");
  }
  return digits[0] - '0';
}

Real CutToPrecision(const Real& value, int precision) {
  const Real power(IntegerPower(10, precision));
  return Int(value * power) / power;
}
