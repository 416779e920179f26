#include "ui/prompts.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base_names.h"
#include "core/code_pages.h"
#include "platform/line_input.h"
#include "ui/messages.h"
#include "ui/number_form.h"
#include "ui/session.h"

namespace radix {

namespace {

// Ordinal::kAny writes nothing, and the prompt then reads on without an ordinal.
void WriteOrdinal(Console& con, Ordinal ordinal) {
  if (ordinal == Ordinal::kFirst) con.Write(ScreenText("первое "));
  if (ordinal == Ordinal::kSecond) con.Write(ScreenText("второе "));
}

// A line typed at a prompt; Esc leaves the exercise.
std::string ReadAnswerLine(Console& con) {
  std::optional<std::string> line = ReadLineOrEsc(con);
  if (!line) throw PromptLeft{};
  return std::move(*line);
}

// Reads lines until one holds more than blanks; gives it without the blanks around it.
std::string ReadNumberLine(Console& con) {
  for (;;) {
    const std::string line = ReadAnswerLine(con);
    const std::string_view number = WithoutBlanksAround(line);
    // A copy is returned because the view points into the line, which ends with this pass of the
    // loop.
    if (!number.empty()) return std::string(number);
  }
}

// Reads lines until one holds a word; gives its first word.
std::string ReadBaseWord(Console& con) {
  for (;;) {
    const std::string line = ReadAnswerLine(con);
    // The rest of the line is dropped: "12 abc" answers 12.
    if (const std::string_view word = FirstWord(line); !word.empty()) return std::string(word);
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
  con.Write(ScreenText("Введите основание системы счисления (2-36): "));
  con.SetColor(session.settings.info_color);
  BaseVerdict answer = CheckBase(ReadBaseWord(con));
  while (answer.refusal != nullptr) {
    ShowError(session, ScreenText(answer.refusal));
    con.Write(ScreenText("Введите основание системы счисления: "));
    answer = CheckBase(ReadBaseWord(con));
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
    con.Write(ScreenText(QualifiedByBase(base, "число", "ое") + ": "));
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
    // This check works in UTF-8, unlike the one for AskNumber: the typed line is converted before
    // it and the refusal is converted back for the screen.
    const DecimalVerdict answer = CheckDecimal(DosToUtf8(ReadNumberLine(con)));
    con.SetColor(session.settings.main_color);
    if (answer.refusal.empty()) return answer.value;
    ShowError(session, ScreenText(answer.refusal));
  }
}

long long AskWholeNumber(Session& session, std::string_view prompt, long long low, long long high,
                         std::string_view refusal) {
  Console& con = session.console;
  for (;;) {
    con.Write(ScreenText(prompt));
    con.SetColor(session.settings.info_color);
    const std::string line = ReadNumberLine(con);
    con.SetColor(session.settings.main_color);
    long long value = 0;
    const auto [end, fault] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (fault == std::errc() && end == line.data() + line.size() && value >= low && value <= high) return value;
    ShowError(session, ScreenText(refusal));
  }
}

}  // namespace radix
