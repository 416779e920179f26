#include "textcode/text_coding.h"

#include <cmath>
#include <string>

#include "common/digits.h"
#include "common/number_input.h"
#include "common/real.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "convert/convert_to_decimal.h"
#include "platform/code_pages.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"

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

// Whether the fractional digits, read in the base, make at least one half.
bool FractionIsHalfOrMore(uint8_t base, const std::string& fraction) {
  // One half is 0.h in an even base and 0.hhh... for ever in an odd one.
  const uint8_t half = base / 2;
  for (char ch : fraction) {
    uint8_t digit = DigitValue(ch);
    if (digit != half) return digit > half;
    if (base % 2 == 0) return true;
  }
  return false;
}

// The low eight bits of the code's nearest whole number, halves away from
// zero, worked out from its digits: a real holds whole numbers exactly only up
// to 2^53, and a pupil may type a code of any length.
char LowByteOfDigits(uint8_t base, const std::string& code) {
  const bool negative = !code.empty() && code[0] == '-';
  const size_t start = negative ? 1 : 0;
  const size_t point = code.find('.', start);
  const std::string whole = code.substr(start, point == std::string::npos ? std::string::npos : point - start);
  const std::string fraction = point == std::string::npos ? "" : code.substr(point + 1);
  unsigned low = 0;
  for (char ch : whole) low = (low * base + DigitValue(ch)) % 256;
  if (FractionIsHalfOrMore(base, fraction)) low = (low + 1) % 256;
  if (negative) low = (256 - low) % 256;
  return static_cast<char>(low);
}

// The character of a decoded value: the low eight bits of the nearest whole
// number, halves away from zero.
char LowByteOf(uint8_t base, const std::string& code, Real whole) {
  if (std::fabs(whole) >= 0x1p53) return LowByteOfDigits(base, code);
  Real low = std::fmod(whole, 256.0);
  if (low < 0) low += 256.0;
  return static_cast<char>(static_cast<unsigned char>(low));
}

// One code typed in the base.
std::string AskCode(uint8_t base) { return AskNumber(0, base).numeral; }

void AskCodingBase(uint8_t& base) {
  AskBase(base);
  WarnUnusualBase(base);
}

}  // namespace

char DosToWindowsChar(char ch) {
  unsigned char code = static_cast<unsigned char>(ch);
  if (code >= 0x80 && code <= 0xAF) return static_cast<char>(code + 64);  // А to п
  if (code >= 0xE0 && code <= 0xEF) return static_cast<char>(code + 16);  // р to я
  if (code == 0xF0) return static_cast<char>(0xA8);                        // Ё
  if (code == 0xF1) return static_cast<char>(0xB8);                        // ё
  return ch;
}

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
    report.WriteLine(std::string(1, DosToWindowsChar(ch)) + " = " + RightAligned(code, 3) + " = " +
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
    Real whole = std::round(value);
    if (whole == 0) break;
    char ch = LowByteOf(base, code, whole);
    report.WriteLine(code + " = " + (table == DosTable ? DosToWindowsChar(ch) : ch));
  }
  Con().SetColor(Settings.MainColor);
  Con().WriteLine();
  ShowCompletion(name, TextCodingDone);
  report.Close();
  ChooseNextStep(table == DosTable ? "3/3/" : "3/4/", "3/");
}
