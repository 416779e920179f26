/*
 * Reserves a numbered report file for each operation and shows the messages that end it. An
 * operation takes its name from NextReportName, tells of the result through ShowCompletion, and
 * lets ChooseNextStep turn one key into the next SelectionQueue. ReportCounter carries the last
 * number from one report to the next, and its value 0 also restarts the count of reports in the
 * run. The two fatal screens end the program instead of returning.
 */
#include "common/reports.h"

#include <chrono>
#include <thread>

#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"

int ReportCounter = 0;

namespace {

constexpr int kMostReports = 99;  // reports in one run

// Counts the reports made, not their numbers: if output1.txt to output5.txt exist, the first
// report is output6.txt and this becomes 1.
int reports_this_run = 0;

std::string ReportName(int number) { return "output" + std::to_string(number) + ".txt"; }

// The lowest number above after whose name is taken by nothing.
int NextFreeNumber(int after) {
  // With after = 2 and output3.txt taken, the result is 4.
  int number = after + 1;
  while (NameTaken(ReportName(number))) ++number;
  return number;
}

// The words after "Нажми Enter, чтобы " for the kinds 1 to 5.
const char* CompletionWords(uint8_t kind) {
  // A kind outside 1 to 5 gives no words, and the closing message is shown with a gap there.
  switch (kind) {
    case ConversionDone: return "перевести ещё число";
    case AdditionDone: return "сложить ещё два числа";
    case MultiplicationDone: return "перемножить ещё два числа";
    case DivisionDone: return "поделить ещё два числа";
    case TextCodingDone: return "закодировать ещё текст";
    default: return "";
  }
}

// Kept apart from any output encoding: ReportMismatch passes each line through FileText for the
// report and ScreenText for the console.
const char* const kMismatchLines[] = {
    "ОШИБКА, полученный результат не совпал с результатом операции в",
    "десятичной системе. Пожалуйста, сообщите мне об этом, указав, какие",
    "использовались операции, числа и прочие параметры.",
};

}  // namespace

std::string NextReportName() {
  Con().Clear();
  if (ReportCounter == 0) reports_this_run = 0;  // a run's first report
  int number = NextFreeNumber(ReportCounter);
  // Stands before the file is made, so the call that ends the program leaves no extra empty
  // report.
  if (reports_this_run == kMostReports) ShowTooManyReports(ReportName(number));
  // A name taken between the look and the making goes to whoever took it.
  TextFile file;
  while (!file.CreateNew(ReportName(number))) number = NextFreeNumber(number);
  file.Close();
  // The next search starts above this number, so a lower name that becomes free is not taken again
  // in the same run.
  ReportCounter = number;
  ++reports_this_run;
  return ReportName(number);
}

void ShowTooManyReports(const std::string& nextName) {
  Console& con = Con();
  con.SetColor(Settings.ErrorColor);
  con.WriteLine(ScreenText("ОШИБКА, проведено более 99 рассчётов. Я не могу создать файл ") + nextName + ".");
  con.WriteLine(ScreenText("Пожалуйста, выйдите из программы и перепишите данные из первых 99 файлов, а"));
  con.WriteLine(ScreenText("потом запустите программу снова."));
  con.WaitForKeyPress();
  // EndProgram must not return: the function is declared [[noreturn]], and NextReportName would
  // otherwise go on to make the file.
  EndProgram(0);
}

void ShowDivisionByZero() {
  Console& con = Con();
  con.SetColor(Settings.ErrorColor);
  con.WriteLine(ScreenText("ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!"));
  con.WaitForKeyPress();
  EndProgram(0);
}

void WriteRepeated(TextFile& file, int count, char ch) {
  // A negative count converted to the string's unsigned size would ask for an enormous string, so
  // it writes nothing, as zero does.
  if (count > 0) file.Write(std::string(count, ch));
}

void ShowCompletion(const std::string& name, uint8_t kind) {
  Console& con = Con();
  con.SetColor(Settings.MainColor);
  con.Write(ScreenText("Операция выполнена успешно, результат - файл "));
  con.SetColor(Settings.InfoColor);
  con.WriteLine(name);
  con.SetColor(Settings.MainColor);
  con.WriteLine(ScreenText("Нажми Enter, чтобы ") + ScreenText(CompletionWords(kind)) +
                ScreenText(", Esc для выхода или другую"));
  con.WriteLine(ScreenText("клавишу, чтобы продолжить"));
}

void ReportMismatch(TextFile& report) {
  for (const char* line : kMismatchLines) report.WriteLine(FileText(line));
  Console& con = Con();
  con.SetColor(Settings.ErrorColor);
  for (const char* line : kMismatchLines) con.WriteLine(ScreenText(line));
  con.SetColor(Settings.MainColor);
  // The key stays in the keyboard buffer: the operation's next key read takes it.
  while (!con.KeyPressed()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void ChooseNextStep(const std::string& repeatPath, const std::string& subMenuPath) {
  Console& con = Con();
  // A key left waiting by ReportMismatch is taken here at once if nothing has read it before.
  int key = con.ReadKey();
  // An extended key arrives as two reads. The second is thrown away so that the next menu does not
  // take it for a key of its own; key stays Extended and leads to subMenuPath.
  if (key == Key::Extended) con.ReadKey();
  if (key == Key::Enter) {
    SelectionQueue = repeatPath;
  } else if (key == Key::Esc) {
    SelectionQueue = "7/";
  } else {
    SelectionQueue = subMenuPath;
  }
}
