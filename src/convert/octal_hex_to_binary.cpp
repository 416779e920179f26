/*
 * Runs one octal or hexadecimal to binary conversion from number prompt to report, then queues the
 * next menu step.
 */
#include "convert/octal_hex_to_binary.h"

#include "common/number_input.h"
#include "common/reports.h"
#include "platform/text_file.h"

void ConvertOctalHexToBinary(uint8_t base) {
  // Must precede the prompt, because it clears the screen.
  const std::string name = NextReportName();
  const TypedNumber typed = AskNumber(0, base);
  TextFile report;
  report.Create(name);
  SolveOctalHexToBinary(base, typed.text, typed.numeral, report);
  report.Close();

  ShowCompletion(name, ConversionDone);
  ChooseNextStep(base == 8 ? "1/6/" : "1/5/", "1/");
}
