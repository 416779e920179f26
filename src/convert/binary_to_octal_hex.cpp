/*
 * Runs one binary to octal or hexadecimal conversion from number prompt to report, then queues the
 * next menu step.
 */
#include "convert/binary_to_octal_hex.h"

#include "common/number_input.h"
#include "common/reports.h"
#include "platform/text_file.h"

void ConvertBinaryToOctalHex(uint8_t base) {
  // Must precede the prompt, because it clears the screen.
  const std::string name = NextReportName();
  const TypedNumber typed = AskNumber(0, 2);
  TextFile report;
  report.Create(name);
  SolveBinaryToOctalHex(base, typed.text, typed.numeral, report);
  report.Close();

  ShowCompletion(name, ConversionDone);
  ChooseNextStep(base == 8 ? "1/4/" : "1/3/", "1/");
}
