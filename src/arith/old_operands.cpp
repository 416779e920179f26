#include "arith/old_operands.h"

#include "common/number_input.h"
#include "common/reports.h"
#include "convert/steps_file.h"
#include "core/text_sink.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include <chrono>
#include <thread>

#include "core/code_pages.h"

TypedPair AskTypedPair(uint8_t base) {
  const TypedNumber a = AskNumber(1, base);
  const TypedNumber b = AskNumber(2, base);
  return {a.text, a.numeral, b.text, b.numeral};
}

void EndOldReport(TextFile& report, const StringSink& scratch, CheckResult check, uint8_t kind) {
  AppendToScratch(scratch);
  if (check == CheckResult::kAgrees) {
    ShowCompletion(report.Name(), kind);
  } else {
    Console& con = Con();
    con.SetColor(Settings.ErrorColor);
    for (const char* line : kMismatchLines) con.WriteLine(ScreenText(line));
    con.SetColor(Settings.MainColor);
    while (!con.KeyPressed()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  report.Close();
}
