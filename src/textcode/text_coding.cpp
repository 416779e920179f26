/*
 * Holds two dialogues that turn input into report lines one item at a time: EncodeText takes keys,
 * DecodeCodes takes typed numbers. Both create the report before they ask for the base, and append
 * each item's conversion steps to the scratch file as they go. At the end they show the completion
 * message, close the report and leave the choice of what follows to ChooseNextStep.
 */
#include "textcode/text_coding.h"

#include <optional>
#include <string>

#include "common/number_input.h"
#include "common/reports.h"
#include "convert/steps_file.h"
#include "core/code_pages.h"
#include "core/text_sink.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

// The typed key on screen after the prompt. Enter returns the cursor to the
// start of the line; every other code goes into the screen as it is, where
// control codes are drawn as small pictures.
void EchoKey(int key) {
  if (key == Key::Enter) {
    Con().GoTo(1, Con().CursorRow());
  } else {
    Con().Write(static_cast<char>(key));
  }
}

// One code typed in the base.
std::string AskCode(uint8_t base) { return AskNumber(0, base).numeral; }

void AskCodingBase(uint8_t& base) {
  AskBase(base);
  WarnUnusualBase(base);
}

}  // namespace

void WarnUnusualBase(uint8_t base) {
  // The warning only informs: the base stays as typed and the dialogue goes on.
  if (base == 2 || base == 8 || base == 16) return;
  Con().SetColor(Settings.InfoColor);
  Con().WriteLine(ScreenText("Внимание, обычно при кодировании эта система счисления не"));
  Con().WriteLine(ScreenText("применяется, возможно, основание введено ошибочно"));
  Con().SetColor(Settings.MainColor);
}

void EncodeText(CodeTable table) {
  std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  uint8_t base = 0;
  AskCodingBase(base);
  Con().Write(ScreenText("Вводите символы (Enter для конца): "));
  Con().SetColor(Settings.InfoColor);
  // Each code is one character, so an arrow, which arrives as 0 and a scan code, makes two report
  // lines. Enter is tested before the body and gets none.
  for (int key = Con().ReadKey(); key != Key::Enter; key = Con().ReadKey()) {
    EchoKey(key);
    // A new sink for each key, so AppendToScratch adds the steps of this character alone.
    StringSink scratch;
    report.WriteLine(EncodingLine(table, base, static_cast<char>(key), EffectivePrecision(), scratch));
    AppendToScratch(scratch);
  }
  EchoKey(Key::Enter);
  Con().SetColor(Settings.MainColor);
  Con().WriteLine();
  ShowCompletion(name, TextCodingDone);
  report.Close();
  // The first path repeats this operation with the same table, the second leads back to 3/.
  ChooseNextStep(table == DosTable ? "3/1/" : "3/2/", "3/");
}

void DecodeCodes(CodeTable table) {
  std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  uint8_t base = 0;
  AskCodingBase(base);
  Con().Write(ScreenText("Вводите коды символов по одному ("));
  Con().SetColor(Settings.InfoColor);
  Con().Write(ScreenText("0 для конца"));
  Con().SetColor(Settings.MainColor);
  Con().WriteLine("): ");
  for (;;) {
    StringSink scratch;
    const std::optional<std::string> line =
        DecodingLine(table, base, AskCode(base), EffectivePrecision(), scratch);
    // Appended before the test for the end, so whatever the closing code left in scratch is kept
    // too. Typed in base 10, 0.5 rounds to 1 and gives a line, while 0.4 rounds to 0 and ends the
    // loop.
    AppendToScratch(scratch);
    if (!line) break;
    report.WriteLine(*line);
  }
  Con().SetColor(Settings.MainColor);
  Con().WriteLine();
  ShowCompletion(name, TextCodingDone);
  report.Close();
  ChooseNextStep(table == DosTable ? "3/3/" : "3/4/", "3/");
}
