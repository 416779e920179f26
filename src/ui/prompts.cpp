#include "ui/prompts.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/number_form.h"
#include "core/code_pages.h"
#include "core/digits.h"
#include "platform/line_input.h"
#include "ui/messages.h"
#include "ui/prompt_messages.h"
#include "ui/session.h"

namespace {

constexpr int kLowestBase = 2;
constexpr int kHighestBase = 16;

void WriteOrdinal(Console& con, Ordinal ordinal) {
  if (ordinal == Ordinal::kFirst) con.Write(ScreenText("первое "));
  if (ordinal == Ordinal::kSecond) con.Write(ScreenText("второе "));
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

// The answer to a base prompt; nothing, with the error line shown, for a word
// that is not a whole number. A number too large for 64 bits reads as 0.
std::optional<long long> ReadBaseAnswer(Session& session) {
  const std::string word = ReadFirstWord(session.console);
  long long answer = 0;
  if (ParseWholeNumber(word, answer)) return answer;
  if (IsLongWholeNumber(word)) return 0;
  ShowError(session, ScreenText(kNotANumber));
  return std::nullopt;
}

void ShowCalculatorRemark(Session& session) {
  Console& con = session.console;
  con.SetColor(session.settings.InfoColor);
  con.WriteLine(ScreenText("вообще-то в десятичной системе может считать и обычный"));
  con.WriteLine(ScreenText("калькулятор, но в принципе и эта программа тоже посчитает :)"));
  con.SetColor(session.settings.MainColor);
}

// The ladder of a conversion takes whole parts below 2^63 in magnitude.
bool FitsLadder(const Real& value) { return abs(Trunc(value)) < BigInt(1) << 63; }

Real WholePowerOfTen(int precision) {
  int64_t power = 1;
  for (int i = 0; i < precision; ++i) power *= 10;
  return static_cast<Real>(power);
}

}  // namespace

int AskBase(Session& session) {
  Console& con = session.console;
  con.Write(ScreenText("Введите основание системы счисления (2-16): "));
  con.SetColor(session.settings.InfoColor);
  std::optional<long long> answer = ReadBaseAnswer(session);
  while (!answer || *answer < kLowestBase || *answer > kHighestBase) {
    if (answer) ShowError(session, ScreenText(kBaseOutOfRange));
    con.Write(ScreenText("Введите основание системы счисления: "));
    answer = ReadBaseAnswer(session);
  }
  con.SetColor(session.settings.MainColor);
  const int base = static_cast<int>(*answer);
  if (base == 10) ShowCalculatorRemark(session);
  return base;
}

TypedNumber AskNumber(Session& session, Ordinal ordinal, int base) {
  Console& con = session.console;
  for (;;) {
    con.Write(ScreenText("введите "));
    WriteOrdinal(con, ordinal);
    con.Write(BaseNameForScreen(static_cast<uint8_t>(base)) + ScreenText("ичное число: "));
    con.SetColor(session.settings.InfoColor);
    TypedNumber typed;
    typed.text = ReadNumberLine(con);
    con.SetColor(session.settings.MainColor);
    const std::vector<std::string> refusal = NumberRefusal(typed.text, static_cast<uint8_t>(base));
    if (refusal.empty()) {
      typed.numeral = typed.text;
      std::replace(typed.numeral.begin(), typed.numeral.end(), ',', '.');
      return typed;
    }
    for (const std::string& line : refusal) ShowError(session, line);
  }
}

Real AskDecimal(Session& session, Ordinal ordinal) {
  Console& con = session.console;
  const Real power = WholePowerOfTen(EffectivePrecision(session.settings));
  for (;;) {
    con.Write(ScreenText("введите "));
    WriteOrdinal(con, ordinal);
    con.Write(ScreenText("десятичное число: "));
    con.SetColor(session.settings.InfoColor);
    const std::string word = ReadFirstWord(con);
    Real typed = 0;
    if (ParseDecimal(word, typed)) {
      con.SetColor(session.settings.MainColor);
      return Int(typed * power) / power;
    }
    ShowError(session, ScreenText(kNotADecimal));
  }
}

Real AskLadderDecimal(Session& session, Ordinal ordinal) {
  for (;;) {
    const Real value = AskDecimal(session, ordinal);
    if (FitsLadder(value)) return value;
    ShowError(session, ScreenText(kTooLargeForLadder));
  }
}
