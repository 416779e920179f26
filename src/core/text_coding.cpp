#include "core/text_coding.h"

#include "core/answer_line.h"
#include "core/character_names.h"
#include "core/code_pages.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "core/numeral.h"
#include "core/text_sink.h"

namespace radix {

namespace {

std::string RightAligned(int number, size_t width) {
  std::string text = std::to_string(number);
  // Longer numbers stay whole; 65 in a width of 3 gets one blank in front.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The code the Windows table leaves unused, in its line and in the decoded text alike.
std::string NoCharacter() { return FileText("(нет символа)"); }

// The words joined by one blank, or "(пусто)" for none.
std::string Listed(const std::vector<std::string>& words) {
  if (words.empty()) return FileText("(пусто)");
  std::string list;
  for (const std::string& word : words) list += (list.empty() ? "" : " ") + word;
  return list;
}

std::string TextOrEmpty(const std::string& text) { return text.empty() ? FileText("(пусто)") : text; }

const char* CodeTableHeading(CodeTable table) {
  switch (table) {
    case CodeTable::kDos: return "таблица DOS (CP866), коды";
    case CodeTable::kWindows: return "таблица Windows-1251, коды";
    case CodeTable::kKoi8: return "таблица КОИ-8R, коды";
  }
  return "";
}

// "таблица DOS (CP866), коды в шестнадцатеричной системе" and the given line.
void WriteHeading(CodeTable table, int base, const std::string& given, TextSink& report) {
  report.WriteLine(FileText(CodeTableHeading(table)) + InBaseWords(base));
  report.WriteLine(given);
}

// The lines of the characters or the codes between empty lines, then the answer.
WrittenAnswer WriteBody(const std::vector<std::string>& lines, const std::string& answer, TextSink& report) {
  report.WriteLine("");
  for (const std::string& line : lines) report.WriteLine(line);
  if (!lines.empty()) report.WriteLine("");
  return WriteAnswer(answer, report);
}

// The codes before the first one that rounds to zero. Those after it are not even converted: of
// CF, 0, 41 only CF is kept.
std::vector<DecodedCode> DecodedUpToZero(CodeTable table, int base, const std::vector<std::string>& codes,
                                         int precision, TextSink& scratch) {
  std::vector<DecodedCode> decoded;
  for (const std::string& code : codes) {
    std::optional<DecodedCode> one = DecodeCode(table, base, code, precision, scratch);
    if (!one) break;
    decoded.push_back(std::move(*one));
  }
  return decoded;
}

}  // namespace

int CodeInTable(CodeTable table, char32_t ch) {
  switch (table) {
    case CodeTable::kDos: return UnicodeToDosChar(ch);
    case CodeTable::kWindows: return UnicodeToWindowsChar(ch);
    case CodeTable::kKoi8: return UnicodeToKoi8Char(ch);
  }
  return -1;
}

std::string TableName(CodeTable table) {
  switch (table) {
    case CodeTable::kDos: return "DOS";
    case CodeTable::kWindows: return "Windows";
    case CodeTable::kKoi8: return "КОИ-8R";
  }
  return "";
}

std::string ByteWide(int base, std::string numeral) {
  if (base == 10) return numeral;
  size_t width = 0;
  for (int rest = 255; rest > 0; rest /= base) ++width;
  const size_t digits = IntegerLength(numeral);
  if (digits < width) numeral.insert(0, width - digits, '0');
  return numeral;
}

EncodedCharacter EncodeCharacter(CodeTable table, int base, char32_t ch, int precision, TextSink& scratch) {
  const int code = CodeInTable(table, ch);
  return {ch, code, ByteWide(base, code == 0 ? "0" : ConvertFromDecimal(base, code, precision, scratch))};
}

std::string EncodingLine(const EncodedCharacter& encoded) {
  return CharacterForReport(encoded.character) + " = " + RightAligned(encoded.code, 3) + " = " + encoded.digits;
}

BigInt RoundedCode(int base, std::string_view code) { return Round(NumeralValue(base, code)); }

std::optional<DecodedCode> DecodeCode(CodeTable table, int base, std::string_view code, int precision,
                                      TextSink& scratch) {
  const BigInt rounded = Round(ConvertToDecimal(base, code, precision, scratch));
  if (rounded == 0) return std::nullopt;
  const auto byte = static_cast<unsigned char>(rounded.ToInt());
  if (table == CodeTable::kDos) return DecodedCode{std::string(code), DosCharToUnicode(byte)};
  if (table == CodeTable::kKoi8) return DecodedCode{std::string(code), Koi8CharToUnicode(byte)};
  const char32_t ch = WindowsCharToUnicode(byte);
  if (ch == 0 && byte != 0) return DecodedCode{std::string(code), std::nullopt};
  return DecodedCode{std::string(code), ch};
}

std::string DecodingLine(const DecodedCode& decoded) {
  // Asks whether a character is present, not whether it is nonzero, so NUL is still written by its
  // name.
  return decoded.code + " = " + (decoded.character ? CharacterForReport(*decoded.character) : NoCharacter());
}

WrittenAnswer SolveEncoding(CodeTable table, int base, std::u32string_view text, int precision, TextSink& report,
                            TextSink& scratch) {
  std::string given;
  std::vector<std::string> lines;
  std::vector<std::string> codes;
  for (char32_t ch : text) {
    const EncodedCharacter encoded = EncodeCharacter(table, base, ch, precision, scratch);
    given += CharacterInText(ch);
    lines.push_back(EncodingLine(encoded));
    codes.push_back(encoded.digits);
  }
  WriteHeading(table, base, FileText("текст: ") + TextOrEmpty(given), report);
  return WriteBody(lines, Listed(codes), report);
}

WrittenAnswer SolveDecoding(CodeTable table, int base, const std::vector<std::string>& codes, int precision,
                            TextSink& report, TextSink& scratch) {
  std::vector<std::string> given;
  std::vector<std::string> lines;
  std::string text;
  for (const DecodedCode& one : DecodedUpToZero(table, base, codes, precision, scratch)) {
    given.push_back(ByteWide(base, NormalNumeral(one.code)));
    lines.push_back(DecodingLine(one));
    text += one.character ? CharacterInText(*one.character) : NoCharacter();
  }
  WriteHeading(table, base, FileText("коды: ") + Listed(given), report);
  return WriteBody(lines, TextOrEmpty(text), report);
}

}  // namespace radix
