/*
 * Puts prompts, report files and the closing message around the core conversion to decimal. An
 * empty Number starts a menu run that asks for its input; otherwise the steps are only appended
 * for a calling operation.
 */
#include "convert/convert_to_decimal.h"

#include "common/number_input.h"
#include "common/reports.h"
#include "convert/steps_file.h"
#include "platform/text_file.h"
#include "settings/settings.h"

void ConvertToDecimal(uint8_t Base, std::string Number, Real& Value, bool ToReport) {
  const bool interactive = Number.empty();
  const int precision = EffectivePrecision();
  const std::string name = interactive ? NextReportName() : CurrentReportName();
  if (Base == 0) AskBase(Base);
  TextFile file;
  if (interactive) {
    // The numeral is read before the steps file is opened, with the base settled above.
    const TypedNumber typed = AskNumber(0, Base);
    OpenStepsFile(file, name, true, ToReport);
    SolveToDecimal(Base, typed.text, typed.numeral, precision, file);
    Value = 0;
  } else {
    OpenStepsFile(file, name, false, ToReport);
    // The precision and file arguments select the core overload.
    Value = ConvertToDecimal(Base, Number, precision, file);
  }
  file.Close();

  if (interactive) {
    ShowCompletion(name, ConversionDone);
    ChooseNextStep("1/2/", "1/");
  }
}
