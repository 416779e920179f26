#include "arith/multiplication.h"

#include <string>

#include "arith/decimal_check.h"
#include "arith/operands.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "convert/machine_codes.h"
#include "core/long_multiplication.h"
#include "core/result_sign.h"
#include "platform/text_file.h"

void MultiplyNumbers(uint8_t Base, bool Direct) {
  std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  if (Base == 0) AskBase(Base);
  Operands factors = AskOperands(report, Base, Direct);

  report.WriteLine();
  // In base 2 the sign is read from the direct codes of the factors, shown first.
  if (Base == 2) {
    WriteDirectCodes(MakeBinaryCode(factors.a, DirectCode), MakeBinaryCode(factors.b, DirectCode), report);
  }
  const std::string product = MultiplyLong(Base, factors.a, factors.b, report);

  if (Direct) {
    ShowCompletion(name, MultiplicationDone);
  } else {
    CheckAgainstDecimal(report, Base, {ArithmeticOperation::kMultiplication, {factors.x, factors.y}, factors.a, factors.b},
                        product);
  }
  report.Close();
  ChooseNextStep(Direct ? "2/4/" : "2/3/", "2/");
}
