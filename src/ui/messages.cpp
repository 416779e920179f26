#include "ui/messages.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/character_names.h"
#include "core/code_pages.h"
#include "core/self_check.h"
#include "core/text_sink.h"
#include "ui/session.h"

namespace radix {

namespace {

const char* CompletionWords(CompletionKind kind) {
  switch (kind) {
    case CompletionKind::kConversion: return "перевести ещё число";
    case CompletionKind::kAddition: return "сложить ещё два числа";
    case CompletionKind::kMultiplication: return "перемножить ещё два числа";
    case CompletionKind::kDivision: return "поделить ещё два числа";
    case CompletionKind::kEncoding: return "закодировать ещё текст";
    case CompletionKind::kDecoding: return "декодировать ещё коды";
    case CompletionKind::kExamTask: return "решить ещё задачу";
  }
  return "";
}

constexpr size_t kRowWidth = ScreenBuffer::kColumns;
constexpr size_t kMostAnswerRows = 5;

// The answer line in rows of the screen, broken at the last blank that fits
// (a word longer than a row at the row's end), at most five of them: the fifth
// of a longer answer ends with "... (полностью - в отчёте)".
std::vector<std::string> AnswerRows(std::string_view text) {
  const std::string cut = ScreenText("... (полностью - в отчёте)");
  std::vector<std::string> rows;
  while (!text.empty()) {
    if (rows.size() + 1 == kMostAnswerRows && text.size() > kRowWidth) {
      rows.push_back(std::string(text.substr(0, kRowWidth - cut.size())) + cut);
      break;
    }
    size_t length = std::min(text.size(), kRowWidth);
    if (length < text.size()) {
      const size_t blank = text.substr(0, kRowWidth + 1).rfind(' ');
      if (blank != std::string_view::npos && blank > 0) length = blank;
    }
    rows.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
    if (text.starts_with(' ')) text.remove_prefix(1);
  }
  return rows;
}

// The report's answer line (file text) above the closing message.
void ShowAnswer(Session& session, std::string_view answer) {
  Console& con = session.console;
  con.SetColor(session.settings.info_color);
  for (const std::string& row : AnswerRows(ReportTextForScreen(answer))) {
    con.Write(row);
    if (row.size() < kRowWidth) con.WriteLine();  // a full row has moved the cursor on
  }
  con.SetColor(session.settings.main_color);
}

void ShowViewerHint(Session& session) {
  session.console.SetColor(session.settings.main_color);
  session.console.WriteLine(ScreenText("Пробел - посмотреть решение"));
}

}  // namespace

void ShowError(Session& session, std::string_view screen_text) {
  Console& con = session.console;
  con.SetColor(session.settings.error_color);
  con.WriteLine(screen_text);
  con.SetColor(session.settings.main_color);
}

void ShowCompletion(Session& session, const std::string& report_name, CompletionKind kind, std::string_view answer) {
  ShowAnswer(session, answer);
  Console& con = session.console;
  con.SetColor(session.settings.main_color);
  con.Write(ScreenText("Операция выполнена успешно, результат - файл "));
  con.SetColor(session.settings.info_color);
  con.WriteLine(report_name);
  con.SetColor(session.settings.main_color);
  // The closing sentence is split over two rows by hand; the words of the kind stand in the middle
  // of the first.
  con.WriteLine(ScreenText("Нажми Enter, чтобы ") + ScreenText(CompletionWords(kind)) +
                ScreenText(", Esc для выхода или другую"));
  con.WriteLine(ScreenText("клавишу, чтобы продолжить"));
  ShowViewerHint(session);
}

// The wait at the end polls KeyPressed every 10 milliseconds and does not read, because the caller
// needs the same key to decide the next step.
void ShowMismatch(Session& session, std::string_view answer) {
  ShowAnswer(session, answer);
  Console& con = session.console;
  con.SetColor(session.settings.error_color);
  // The lines come from core, so that the screen and the report say the same.
  for (const char* line : kMismatchLines) con.WriteLine(ScreenText(line));
  ShowViewerHint(session);
  while (!con.KeyPressed()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void ShowTooManyReports(Session& session, const std::string& next_name) {
  Console& con = session.console;
  con.SetColor(session.settings.error_color);
  con.WriteLine(ScreenText("ОШИБКА, проведено более 99 расчётов. Я не могу создать файл ") + next_name + ".");
  con.WriteLine(ScreenText("Пожалуйста, выйдите из программы и перепишите данные из первых 99 файлов, а"));
  con.WriteLine(ScreenText("потом запустите программу снова."));
  con.WaitForKeyPress();
}

void ShowDivisionByZero(Session& session) {
  Console& con = session.console;
  con.SetColor(session.settings.error_color);
  con.WriteLine(ScreenText("ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!"));
  con.WaitForKeyPress();
}

void ShowDamagedHelpFile(Session& session) {
  Console& con = session.console;
  // This message starts on an empty screen; the two fatal messages above are added below what is
  // already there.
  con.Clear();
  con.SetColor(session.settings.error_color);
  con.WriteLine(ScreenText("ОШИБКА, файл help.dat пуст или повреждён. Справка недоступна."));
  con.WaitForKeyPress();
}

}  // namespace radix
