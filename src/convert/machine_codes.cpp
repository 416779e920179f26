/*
 * Lets the user pick one of three binary codes from a small menu, asks for a decimal number and
 * writes its code with the worked steps to a new report. Leaving the menu goes back without a
 * report.
 */
#include "convert/machine_codes.h"

#include "common/number_input.h"
#include "core/real.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "shell/selector.h"

namespace {

// The question which code is wanted; false when the user leaves with Esc.
bool AskCodeKind(BinaryCodeKind& kind) {
  Console& con = Con();
  con.Clear();
  con.GoTo(30, 1);
  con.SetColor(Settings.InfoColor);
  con.Write(ScreenText("Какой код нужен?"));
  con.SetColor(Settings.MainColor);
  con.GoTo(1, 2);
  con.WriteLine(ScreenText("   Прямой код числа"));
  con.WriteLine(ScreenText("   Дополнительный код числа"));
  con.WriteLine(ScreenText("   Обратный код числа"));
  // The case numbers follow the order of the three lines written above, so both must be changed
  // together.
  switch (SelectMenuItem(3)) {
    case 1: kind = DirectCode; return true;
    case 2: kind = ComplementCode; return true;
    case 3: kind = InverseCode; return true;
    default: return false;
  }
}

}  // namespace

void ConvertToMachineCode() {
  BinaryCodeKind kind = DirectCode;
  // Asked before a report name is taken, so that Esc uses up no number and creates no file.
  if (!AskCodeKind(kind)) {
    SelectionQueue = "1/";
    return;
  }
  const std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  Real x = 0;
  // Numbers too large for the division ladder are refused here and asked for again, so the solver
  // gets one that fits.
  AskLadderDecimal(0, x);
  SolveMachineCode(kind, x, EffectivePrecision(), report);
  report.Close();
  ShowCompletion(name, ConversionDone);
  ChooseNextStep("1/7/", "1/");
}
