#include "common/number_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/digits.h"
#include "platform/code_pages.h"
#include "platform/console.h"
#include "platform/line_input.h"
#include "settings/settings.h"

namespace {

// The refusals of what is not a number at all.
constexpr const char* kNotANumber = "ОШИБКА, введено не число";
constexpr const char* kNotADecimal = "ОШИБКА, введено не десятичное число";
constexpr const char* kDecimalTooLarge = "ОШИБКА, число слишком велико";

void ShowError(std::string_view screen_text) {
  Console& con = Con();
  con.SetColor(Settings.ErrorColor);
  con.WriteLine(screen_text);
  con.SetColor(Settings.MainColor);
}

void WriteOrdinal(uint8_t Ordinal) {
  if (Ordinal == 1) Con().Write(ScreenText("первое "));
  if (Ordinal == 2) Con().Write(ScreenText("второе "));
}

// A word of the whole-number form that ParseWholeNumber still refuses: too long for 64 bits.
bool IsLongWholeNumber(std::string_view word) {
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
  std::string_view digits = "0123456789";
  if (!word.empty() && word[0] == '$') {
    word.remove_prefix(1);
    digits = "0123456789ABCDEFabcdef";
  }
  return !word.empty() && word.find_first_not_of(digits) == std::string_view::npos;
}

// The answer to a base prompt; false, with the error line shown, for a word
// that is not a whole number. A number too large for 64 bits reads as 0.
bool ReadBaseAnswer(long long& answer) {
  std::string word = ReadFirstWord(Con());
  if (ParseWholeNumber(word, answer)) return true;
  if (IsLongWholeNumber(word)) {
    answer = 0;
    return true;
  }
  ShowError(ScreenText(kNotANumber));
  return false;
}

bool IsDigitChar(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}

bool IsSeparator(char ch) { return ch == '.' || ch == ','; }

// The Latin letter that a Cyrillic letter typed in its place looks like (on a
// Russian keyboard both stand on the screen alike), or 0 when there is none.
char LatinLookAlike(char ch) {
  static const struct {
    char32_t cyrillic;
    char latin;
  } kLookAlikes[] = {{U'А', 'A'}, {U'В', 'B'}, {U'С', 'C'}, {U'Е', 'E'},
                     {U'а', 'a'}, {U'в', 'b'}, {U'с', 'c'}, {U'е', 'e'}};
  for (const auto& pair : kLookAlikes) {
    if (UnicodeToDosChar(pair.cyrillic) == static_cast<unsigned char>(ch)) return pair.latin;
  }
  return 0;
}

std::string_view WithoutBlanksAround(std::string_view line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find_last_not_of(' ') - start + 1);
}

using Message = std::vector<std::string>;  // screen lines

// The two lines about a digit of the base's value or above.
Message DigitTooLarge(char digit, uint8_t base) {
  if (digit >= 'a' && digit <= 'z') digit = static_cast<char>(digit - 'a' + 'A');
  return {ScreenText("ОШИБКА, ") + BaseNameForScreen(base) + ScreenText("ичное число не должно содержать цифру ") +
              digit + ScreenText(", оно может"),
          ScreenText("содержать цифры только от 0 до ") + DigitChar(static_cast<int8_t>(base - 1))};
}

// Why a number, its blanks around already dropped, is no number of the base:
// the message about its first wrong character from the left, or no line at all
// when it is one. A Cyrillic look-alike of a Latin letter that is no digit of
// the base (С in base 10) is refused like any other character.
Message NumberRefusal(std::string_view number, uint8_t base) {
  bool digit_seen = false;
  bool separator_seen = false;
  for (size_t i = 0; i < number.size(); ++i) {
    const char ch = number[i];
    if (IsDigitChar(ch)) {
      if (DigitValue(ch) >= base) return DigitTooLarge(ch, base);
      digit_seen = true;
    } else if (IsSeparator(ch)) {
      if (separator_seen) return {ScreenText("ОШИБКА, в числе может быть только одна точка или запятая")};
      separator_seen = true;
    } else if (ch == ' ') {
      return {ScreenText("ОШИБКА, в числе не может быть пробела")};
    } else if (const char latin = LatinLookAlike(ch); latin != 0 && DigitValue(latin) < base) {
      return {ScreenText("ОШИБКА, в числе русская буква ") + ch + ScreenText(", а нужна латинская ") + latin};
    } else if (ch != '-' || i > 0) {
      return {ScreenText("ОШИБКА, в числе не может быть символа ") + ch};
    }
  }
  if (!digit_seen) return {ScreenText("ОШИБКА, в числе нет ни одной цифры")};
  return {};
}

// Reads lines until one holds more than blanks; gives it without the blanks around it.
std::string ReadNumberLine(Console& con) {
  for (;;) {
    const std::string line = ReadLineWithEcho(con);
    const std::string_view number = WithoutBlanksAround(line);
    if (!number.empty()) return std::string(number);
  }
}

// p = 10^Precision as an exact whole number.
int32_t WholePowerOfTen(int precision) {
  int32_t p = 1;
  for (int i = 0; i < precision; ++i) p *= 10;
  return p;
}

}  // namespace

void AskBase(uint8_t& base) {
  Console& con = Con();
  con.Write(ScreenText("Введите основание системы счисления (2-16): "));
  con.SetColor(Settings.InfoColor);
  long long answer = 0;
  bool read = ReadBaseAnswer(answer);
  while (!read || answer < 2 || answer > 16) {
    if (read) ShowError(ScreenText("ОШИБКА, основание должно быть между 2 и 16"));
    con.Write(ScreenText("Введите основание системы счисления: "));
    read = ReadBaseAnswer(answer);
  }
  con.SetColor(Settings.MainColor);
  base = static_cast<uint8_t>(answer);
  if (base == 10) {
    con.SetColor(Settings.InfoColor);
    con.WriteLine(ScreenText("вообще-то в десятичной системе может считать и обычный"));
    con.WriteLine(ScreenText("калькулятор, но в принципе и эта программа тоже посчитает :)"));
    con.SetColor(Settings.MainColor);
  }
}

TypedNumber AskNumber(uint8_t Ordinal, uint8_t base) {
  Console& con = Con();
  for (;;) {
    con.Write(ScreenText("введите "));
    WriteOrdinal(Ordinal);
    con.Write(BaseNameForScreen(base) + ScreenText("ичное число: "));
    con.SetColor(Settings.InfoColor);
    TypedNumber typed;
    typed.text = ReadNumberLine(con);
    con.SetColor(Settings.MainColor);
    const Message refusal = NumberRefusal(typed.text, base);
    if (refusal.empty()) {
      typed.numeral = typed.text;
      std::replace(typed.numeral.begin(), typed.numeral.end(), ',', '.');
      return typed;
    }
    for (const std::string& line : refusal) ShowError(line);
  }
}

void AskDecimal(uint8_t Ordinal, Real& value) {
  Console& con = Con();
  const Real p = static_cast<Real>(WholePowerOfTen(EffectivePrecision()));
  for (;;) {
    con.Write(ScreenText("введите "));
    WriteOrdinal(Ordinal);
    con.Write(ScreenText("десятичное число: "));
    con.SetColor(Settings.InfoColor);
    std::string word = ReadFirstWord(con);
    Real typed = 0;
    if (!IsDecimalForm(word)) {
      ShowError(ScreenText(kNotADecimal));
    } else if (!ParseDecimal(word, typed) || !std::isfinite(typed * p)) {
      ShowError(ScreenText(kDecimalTooLarge));
    } else {
      value = Int(typed * p) / p;
      if (value == 0) value = 0;  // a number cut to zero is plain 0, never "-0"
      con.SetColor(Settings.MainColor);
      return;
    }
  }
}
