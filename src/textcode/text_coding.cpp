#include "textcode/text_coding.h"

#include <string>

#include "core/digits.h"
#include "common/number_input.h"
#include "core/real.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "convert/convert_to_decimal.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "core/character_names.h"

namespace {

// The code of a character in the table of the operation; keys arrive as DOS codes.
unsigned char CodeInTable(char ch, CodeTable table) {
  return static_cast<unsigned char>(table == DosTable ? ch : DosToWindowsChar(ch));
}

// The code written in the base; a zero code is "0" without a conversion.
std::string CodeDigits(unsigned char code, uint8_t base) {
  if (code == 0) return "0";
  std::string digits;
  ConvertFromDecimal(base, code, digits, false);
  return digits;
}

std::string RightAligned(int number, size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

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

// The character of a decoded value: the low eight bits of the whole number.
char LowByteOf(const BigInt& whole) {
  const int low = static_cast<int>(whole % 256);
  return static_cast<char>(low < 0 ? low + 256 : low);
}

// One code typed in the base.
std::string AskCode(uint8_t base) { return AskNumber(0, base).numeral; }

void AskCodingBase(uint8_t& base) {
  AskBase(base);
  WarnUnusualBase(base);
}

}  // namespace

void WarnUnusualBase(uint8_t base) {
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
  for (int key = Con().ReadKey(); key != Key::Enter; key = Con().ReadKey()) {
    EchoKey(key);
    char ch = static_cast<char>(key);
    unsigned char code = CodeInTable(ch, table);
    report.WriteLine(CharacterForReport(DosToWindowsChar(ch)) + " = " + RightAligned(code, 3) + " = " +
                     CodeDigits(code, base));
  }
  EchoKey(Key::Enter);
  Con().SetColor(Settings.MainColor);
  Con().WriteLine();
  ShowCompletion(name, TextCodingDone);
  report.Close();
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
    std::string code = AskCode(base);
    Real value = 0;
    ConvertToDecimal(base, code, value, false);
    const BigInt whole = Round(value);
    if (whole == 0) break;
    char ch = LowByteOf(whole);
    // The code as typed: typed text goes into a report in the Windows table.
    report.WriteLine(DosToWindowsText(code) + " = " +
                     CharacterForReport(table == DosTable ? DosToWindowsChar(ch) : ch));
  }
  Con().SetColor(Settings.MainColor);
  Con().WriteLine();
  ShowCompletion(name, TextCodingDone);
  report.Close();
  ChooseNextStep(table == DosTable ? "3/3/" : "3/4/", "3/");
}
