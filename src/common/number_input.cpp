#include "common/number_input.h"

#include <cstdint>
#include <string_view>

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

// The first refused character of number in base, or 0 when there is none.
char FirstRefusedDigit(const std::string& number, uint8_t base) {
  for (char ch : number) {
    if (DigitValue(ch) >= base) return ch;
  }
  return 0;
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

void AskNumber(uint8_t Ordinal, uint8_t base, std::string& number) {
  Console& con = Con();
  std::string stem = BaseNameForScreen(base);
  for (;;) {
    con.Write(ScreenText("введите "));
    WriteOrdinal(Ordinal);
    con.Write(stem + ScreenText("ичное число: "));
    con.SetColor(Settings.InfoColor);
    number = ReadLineWithEcho(con);
    con.SetColor(Settings.MainColor);
    char refused = FirstRefusedDigit(number, base);
    if (refused == 0) return;
    if (refused >= 'a' && refused <= 'z') refused = static_cast<char>(refused - 'a' + 'A');
    con.SetColor(Settings.ErrorColor);
    con.Write(ScreenText("ОШИБКА, ") + stem + ScreenText("ичное число не должно содержать цифру "));
    con.Write(refused);
    con.WriteLine(ScreenText(", оно может"));
    con.Write(ScreenText("содержать цифры только от 0 до "));
    con.Write(DigitChar(static_cast<int8_t>(base - 1)));
    con.WriteLine();
    con.SetColor(Settings.MainColor);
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
    } else if (!ParseDecimal(word, typed)) {
      ShowError(ScreenText(kDecimalTooLarge));
    } else {
      value = Int(typed * p) / p;
      con.SetColor(Settings.MainColor);
      return;
    }
  }
}
