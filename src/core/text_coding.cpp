#include "core/text_coding.h"

#include "core/character_names.h"
#include "core/code_pages.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "core/text_sink.h"

namespace radix {

namespace {

// The code of a character in the table.
unsigned char CodeInTable(CodeTable table, char dos_char) {
  return static_cast<unsigned char>(table == CodeTable::kDos ? dos_char : DosToWindowsChar(dos_char));
}

std::string RightAligned(int number, size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string EncodingLine(CodeTable table, int base, char dos_char, int precision, TextSink& scratch) {
  const unsigned char code = CodeInTable(table, dos_char);
  const std::string digits = code == 0 ? "0" : ConvertFromDecimal(base, code, precision, scratch);
  return CharacterForReport(DosToWindowsChar(dos_char)) + " = " + RightAligned(code, 3) + " = " + digits;
}

char DecodedCharacter(CodeTable table, const Real& value) {
  const int low = static_cast<int>(Round(value) % 256);
  const char ch = static_cast<char>(low < 0 ? low + 256 : low);
  return table == CodeTable::kDos ? DosToWindowsChar(ch) : ch;
}

std::optional<std::string> DecodingLine(CodeTable table, int base, std::string_view code, int precision,
                                        TextSink& scratch) {
  const Real value = ConvertToDecimal(base, code, precision, scratch);
  if (Round(value) == 0) return std::nullopt;
  return DosToWindowsText(code) + " = " + CharacterForReport(DecodedCharacter(table, value));
}

void SolveEncoding(CodeTable table, int base, std::string_view dos_text, int precision, TextSink& report,
                   TextSink& scratch) {
  for (char ch : dos_text) report.WriteLine(EncodingLine(table, base, ch, precision, scratch));
}

void SolveDecoding(CodeTable table, int base, const std::vector<std::string>& codes, int precision, TextSink& report,
                   TextSink& scratch) {
  for (const std::string& code : codes) {
    const std::optional<std::string> line = DecodingLine(table, base, code, precision, scratch);
    if (!line) return;
    report.WriteLine(*line);
  }
}

}  // namespace radix
