#include "arith/addition.h"

#include <string>

#include "arith/decimal_check.h"
#include "arith/operands.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "core/column_addition.h"
#include "platform/text_file.h"

void AddNumbers(uint8_t Base, bool Direct) {
  std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  if (Base == 0) AskBase(Base);
  Operands operands = AskOperands(report, Base, Direct);

  report.WriteLine();
  std::string sum = AddInColumn(Base, operands.a, operands.b, report);

  if (Direct) {
    ShowCompletion(name, AdditionDone);
  } else {
    report.WriteLine();
    CheckAgainstDecimal(report, Base, {ArithmeticOperation::kAddition, {operands.x, operands.y}, operands.a, operands.b}, sum);
  }
  report.Close();
  ChooseNextStep(Direct ? "2/2/" : "2/1/", "2/");
}
