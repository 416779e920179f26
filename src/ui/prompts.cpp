#include "ui/prompts.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/code_pages.h"
#include "core/digits.h"
#include "platform/line_input.h"
#include "ui/messages.h"
#include "ui/number_form.h"
#include "ui/session.h"

namespace radix {

namespace {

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

void ShowCalculatorRemark(Session& session) {
  Console& con = session.console;
  con.SetColor(session.settings.info_color);
  con.WriteLine(ScreenText("вообще-то в десятичной системе может считать и обычный"));
  con.WriteLine(ScreenText("калькулятор, но в принципе и эта программа тоже посчитает :)"));
  con.SetColor(session.settings.main_color);
}

}  // namespace

int AskBase(Session& session) {
  Console& con = session.console;
  con.Write(ScreenText("Введите основание системы счисления (2-16): "));
  con.SetColor(session.settings.info_color);
  BaseVerdict answer = CheckBase(ReadFirstWord(con));
  while (answer.refusal != nullptr) {
    ShowError(session, ScreenText(answer.refusal));
    con.Write(ScreenText("Введите основание системы счисления: "));
    answer = CheckBase(ReadFirstWord(con));
  }
  con.SetColor(session.settings.main_color);
  if (answer.base == 10) ShowCalculatorRemark(session);
  return answer.base;
}

TypedNumber AskNumber(Session& session, Ordinal ordinal, int base) {
  Console& con = session.console;
  for (;;) {
    con.Write(ScreenText("введите "));
    WriteOrdinal(con, ordinal);
    con.Write(BaseNameForScreen(static_cast<uint8_t>(base)) + ScreenText("ичное число: "));
    con.SetColor(session.settings.info_color);
    const std::string text = ReadNumberLine(con);
    con.SetColor(session.settings.main_color);
    const std::vector<std::string> refusal = CheckNumeral(text, base);
    if (refusal.empty()) return TypedNumeral(text);
    for (const std::string& line : refusal) ShowError(session, line);
  }
}

Real AskDecimal(Session& session, Ordinal ordinal) {
  Console& con = session.console;
  for (;;) {
    con.Write(ScreenText("введите "));
    WriteOrdinal(con, ordinal);
    con.Write(ScreenText("десятичное число: "));
    con.SetColor(session.settings.info_color);
    const DecimalVerdict answer = CheckDecimal(ReadFirstWord(con));
    con.SetColor(session.settings.main_color);
    if (answer.refusal == nullptr) return answer.value;
    ShowError(session, ScreenText(answer.refusal));
  }
}

}  // namespace radix
