#include "common/number_input.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/digits.h"
#include "ui/number_form.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/line_input.h"
#include "settings/settings.h"

namespace {

// The refusals of what is not a number at all.
constexpr const char* kNotANumber = "ОШИБКА, введено не число";
constexpr const char* kNotADecimal = "ОШИБКА, введено не десятичное число";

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

// Reads lines until one holds more than blanks; gives it without the blanks around it.
std::string ReadNumberLine(Console& con) {
  for (;;) {
    const std::string line = ReadLineWithEcho(con);
    const std::string_view number = WithoutBlanksAround(line);
    if (!number.empty()) return std::string(number);
  }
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
    const std::vector<std::string> refusal = NumberRefusal(typed.text, base);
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
    if (!ParseDecimal(word, typed)) {
      ShowError(ScreenText(kNotADecimal));
    } else {
      value = Int(typed * p) / p;
      con.SetColor(Settings.MainColor);
      return;
    }
  }
}
