/*
 * Puts prompts, report files and the closing message around the core conversion from decimal. The
 * same function serves the menu, where it asks for its input, and other operations, where it only
 * adds steps to a file.
 */
#include "convert/convert_from_decimal.h"

#include "common/number_input.h"
#include "common/reports.h"
#include "convert/steps_file.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"
#include "settings/settings.h"

int FractionDigitLimit(uint8_t base) { return FractionDigitLimit(base, EffectivePrecision()); }

void AskLadderDecimal(uint8_t Ordinal, Real& value) {
  AskDecimal(Ordinal, value);
  while (!FitsLadder(value)) {
    Con().SetColor(Settings.ErrorColor);
    Con().WriteLine(ScreenText("ОШИБКА, число слишком велико, по модулю оно должно быть меньше 2^63"));
    Con().SetColor(Settings.MainColor);
    AskDecimal(Ordinal, value);
  }
}

void ConvertFromDecimal(uint8_t Base, Real Value, std::string& Digits, bool ToReport) {
  // Settled before the prompt, which overwrites Value; later tests of Value would take the wrong
  // branch.
  const bool interactive = Value == 0;
  const int precision = EffectivePrecision();
  const std::string name = interactive ? NextReportName() : CurrentReportName();
  if (Base == 0) AskBase(Base);
  if (interactive) {
    AskLadderDecimal(0, Value);
  } else if (!FitsLadder(Value)) {
    // A sub-step has nobody to ask again, so it ends the program before any steps file is opened.
    EndProgram(3, "radix: число " + RealToText(Value, precision) + " слишком велико для перевода");
  }
  TextFile file;
  OpenStepsFile(file, name, interactive, ToReport);
  if (interactive) file.WriteLine(FileText("дано число: ") + RealToText(Value, precision));
  // The extra precision and file arguments select the core overload, so this is not recursion.
  Digits = ConvertFromDecimal(Base, Value, precision, file);
  file.Close();

  if (interactive) {
    ShowCompletion(name, ConversionDone);
    ChooseNextStep("1/1/", "1/");
  }
}
