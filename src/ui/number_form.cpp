#include "ui/number_form.h"

#include "core/base_names.h"
#include "core/code_pages.h"
#include "core/digits.h"

namespace radix {

namespace {

bool IsSeparator(char ch) { return ch == '.' || ch == ','; }

// The Latin letter that a Cyrillic letter typed in its place looks like (on a
// Russian keyboard both stand on the screen alike), or 0 when there is none.
char LatinLookAlike(char ch) {
  static const struct {
    char32_t cyrillic;
    char latin;
  } kLookAlikes[] = {{U'А', 'A'}, {U'В', 'B'}, {U'С', 'C'}, {U'Е', 'E'}, {U'Н', 'H'}, {U'К', 'K'}, {U'М', 'M'},
                     {U'О', 'O'}, {U'Р', 'P'}, {U'Т', 'T'}, {U'Х', 'X'}, {U'У', 'Y'}, {U'а', 'a'}, {U'в', 'b'},
                     {U'с', 'c'}, {U'е', 'e'}, {U'к', 'k'}, {U'о', 'o'}, {U'р', 'p'}, {U'х', 'x'}, {U'у', 'y'}};
  for (const auto& pair : kLookAlikes) {
    if (UnicodeToDosChar(pair.cyrillic) == static_cast<unsigned char>(ch)) return pair.latin;
  }
  return 0;
}

using Message = std::vector<std::string>;  // screen lines (CP866)

// The two lines about a digit of the base's value or above; past base 16,
// whose numbers are named at length, the line breaks earlier.
Message DigitTooLarge(char digit, uint8_t base) {
  if (digit >= 'a' && digit <= 'z') digit = static_cast<char>(digit - 'a' + 'A');
  const std::string number = QualifiedByBase(base, "число", "ое");
  const std::string highest =
      "содержать цифры только от 0 до " + std::string(1, DigitChar(static_cast<int8_t>(base - 1)));
  if (!HasBaseAdjective(base)) {
    return {ScreenText("ОШИБКА, " + number + " не должно содержать цифру ") + digit + ",",
            ScreenText("оно может " + highest)};
  }
  return {ScreenText("ОШИБКА, " + number + " не должно содержать цифру ") + digit + ScreenText(", оно может"),
          ScreenText(highest)};
}

}  // namespace

std::string_view WithoutBlanksAround(std::string_view line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  // For "  7.5  " the first other character is at 2 and the last at 4, so 3 characters are kept.
  // The result points into the line and lasts no longer than it.
  return line.substr(start, line.find_last_not_of(' ') - start + 1);
}

std::vector<std::string> NumberRefusal(std::string_view number, uint8_t base) {
  bool digit_seen = false;
  bool separator_seen = false;
  for (size_t i = 0; i < number.size(); ++i) {
    const char ch = number[i];
    if (IsDigitChar(ch)) {
      // Letters up to F count as digits here in any base, so "1a" in base 10 is told about a digit
      // too large, not about a strange character.
      if (DigitValue(ch) >= base) return DigitTooLarge(ch, base);
      digit_seen = true;
    } else if (IsSeparator(ch)) {
      if (separator_seen) return {ScreenText("ОШИБКА, в числе может быть только одна точка или запятая")};
      separator_seen = true;
    } else if (ch == ' ') {
      return {ScreenText("ОШИБКА, в числе не может быть пробела")};
    } else if (const char latin = LatinLookAlike(ch); latin != 0 && DigitValue(latin) < base) {
      // In base 13 a Cyrillic "с" gets this message, as c is 12; in base 10 it falls through to
      // the next branch.
      return {ScreenText("ОШИБКА, в числе русская буква ") + ch + ScreenText(", а нужна латинская ") + latin};
    } else if (ch != '-' || i > 0) {
      return {ScreenText("ОШИБКА, в числе не может быть символа ") + ch};
    }
  }
  // Left for texts such as "-", "." or "-.", whose characters are fine one by one.
  if (!digit_seen) return {ScreenText("ОШИБКА, в числе нет ни одной цифры")};
  return {};
}

}  // namespace radix
