#include "core/text_size.h"

#include <array>
#include <vector>

#include "core/answer_line.h"
#include "core/character_names.h"
#include "core/code_pages.h"
#include "core/counted_nouns.h"
#include "core/page_layout.h"
#include "core/text_coding.h"
#include "core/text_sink.h"

namespace radix {

namespace {

constexpr char32_t kLastOfBasicPlane = 0xFFFF;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsUnicodeCharacter(char32_t ch) { return ch <= kLastCharacter && (ch < 0xD800 || ch > 0xDFFF); }

int Utf8Bytes(char32_t ch) {
  if (ch < 0x80) return 1;
  if (ch < 0x800) return 2;
  return ch <= kLastOfBasicPlane ? 3 : 4;
}

int TableBytes(CodeTable table, char32_t ch) { return CodeInTable(table, ch) < 0 ? 0 : 1; }

// The bytes of a character of the basic plane that the encoding has a code
// for; in the fixed widths, of every character.
int BasicPlaneBytes(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kWindows1251:
    case TextEncoding::kDos866:
    case TextEncoding::kKoi8r:
    case TextEncoding::kBits8: return 1;
    case TextEncoding::kUtf16:
    case TextEncoding::kBits16: return 2;
    case TextEncoding::kUtf32:
    case TextEncoding::kBits32: return 4;
    case TextEncoding::kUtf8: break;
  }
  return 0;
}

bool IsVariableWidth(TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 || encoding == TextEncoding::kUtf16;
}

// The lengths a character may have in UTF-8 and UTF-16, with what has each.
struct LengthGroup {
  int bytes;
  const char* who;  // UTF-8
};

constexpr std::array<LengthGroup, 4> kUtf8Groups = {{
    {1, "(ASCII)"},
    {2, "(кириллица и другие символы до U+07FF)"},
    {3, "(остальные символы до U+FFFF)"},
    {4, "(символы после U+FFFF)"},
}};
constexpr std::array<LengthGroup, 2> kUtf16Groups = {{
    {2, "(символы до U+FFFF)"},
    {4, "(символы после U+FFFF)"},
}};

std::vector<LengthGroup> GroupsOf(TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) return {kUtf8Groups.begin(), kUtf8Groups.end()};
  return {kUtf16Groups.begin(), kUtf16Groups.end()};
}

constexpr NounForms kByteEachNoun{"байту", "байта", "байт"};

uint64_t CharactersOfLength(TextEncoding encoding, std::u32string_view text, int bytes) {
  uint64_t count = 0;
  for (char32_t ch : text) count += CharacterBytes(encoding, ch) == bytes ? 1 : 0;
  return count;
}

// The lines of the lengths, and the parts of the size "3 · 1 байт + 9 · 2 байта".
void WriteVariableWidthSize(TextEncoding encoding, std::u32string_view text, const TextSize& size, TextSink& page) {
  std::vector<std::string> terms;
  std::vector<std::string> count_lines;
  for (const LengthGroup& group : GroupsOf(encoding)) {
    const uint64_t count = CharactersOfLength(encoding, text, group.bytes);
    if (count == 0) continue;
    count_lines.push_back(FileText("по ") + CountedNounForFile(group.bytes, kByteEachNoun) + " " + FileText(group.who) +
                          ": " + CountedNounForFile(count, kCharactersNoun));
    terms.push_back(std::to_string(count) + FileText(" · ") + CountedNounForFile(group.bytes, kBytesNoun));
  }
  for (const std::string& line : count_lines) page.WriteLine(line);
  page.WriteLine();
  page.WriteLine(FileText("находим информационный объём текста: I = K · i"));
  page.WriteLine();
  std::vector<std::string> parts{"I ="};
  for (size_t i = 0; i < terms.size(); ++i) parts.push_back((i == 0 ? "" : "+ ") + terms[i]);
  parts.push_back((terms.empty() ? "" : "= ") + CountedNounForFile(size.bytes, kBytesNoun));
  WriteWrapped(parts, page);
  page.WriteLine(FileText("в битах: ") + std::to_string(size.bytes) + FileText(" · 8 = ") +
                 CountedNounForFile(size.bits, kBitsNoun));
}

void WriteFixedWidthSize(int character_bits, const TextSize& size, TextSink& page) {
  page.WriteLine();
  page.WriteLine(FileText("находим информационный объём текста: I = K · i"));
  page.WriteLine();
  page.WriteLine("I = " + std::to_string(size.characters) + FileText(" · ") +
                 CountedNounForFile(character_bits, kBitsNoun) + " = " + CountedNounForFile(size.bits, kBitsNoun));
  page.WriteLine(FileText("в байтах: ") + std::to_string(size.bits) +
                 " / 8 = " + CountedNounForFile(size.bytes, kBytesNoun));
}

const char* EncodingWords(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kWindows1251: return "кодировка Windows-1251: каждый символ кодируется 8 битами";
    case TextEncoding::kDos866: return "кодировка DOS (CP866): каждый символ кодируется 8 битами";
    case TextEncoding::kKoi8r: return "кодировка КОИ-8R: каждый символ кодируется 8 битами";
    case TextEncoding::kUtf8: return "кодировка UTF-8 без метки порядка байтов: символ занимает от 1 до 4 байт";
    case TextEncoding::kUtf16:
      return "кодировка UTF-16 без метки порядка байтов: символ до U+FFFF занимает 2 байта, после U+FFFF 4 байта";
    case TextEncoding::kUtf32: return "кодировка UTF-32 без метки порядка байтов: каждый символ кодируется 32 битами";
    case TextEncoding::kBits8: return "каждый символ кодируется 8 битами";
    case TextEncoding::kBits16: return "каждый символ кодируется 16 битами";
    case TextEncoding::kBits32: return "каждый символ кодируется 32 битами";
  }
  return "";
}

}  // namespace

std::string EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kWindows1251: return "Windows-1251";
    case TextEncoding::kDos866: return "DOS (CP866)";
    case TextEncoding::kKoi8r: return "КОИ-8R";
    case TextEncoding::kUtf8: return "UTF-8";
    case TextEncoding::kUtf16: return "UTF-16";
    case TextEncoding::kUtf32: return "UTF-32";
    case TextEncoding::kBits8: return "8 бит на символ";
    case TextEncoding::kBits16: return "16 бит на символ";
    case TextEncoding::kBits32: return "32 бита на символ";
  }
  return "";
}

int CharacterBytes(TextEncoding encoding, char32_t ch) {
  switch (encoding) {
    case TextEncoding::kWindows1251: return TableBytes(CodeTable::kWindows, ch);
    case TextEncoding::kDos866: return TableBytes(CodeTable::kDos, ch);
    case TextEncoding::kKoi8r: return TableBytes(CodeTable::kKoi8, ch);
    case TextEncoding::kUtf8: return IsUnicodeCharacter(ch) ? Utf8Bytes(ch) : 0;
    case TextEncoding::kUtf16: return !IsUnicodeCharacter(ch) ? 0 : ch <= kLastOfBasicPlane ? 2 : 4;
    case TextEncoding::kUtf32: return IsUnicodeCharacter(ch) ? 4 : 0;
    case TextEncoding::kBits8: return 1;
    case TextEncoding::kBits16: return 2;
    case TextEncoding::kBits32: return 4;
  }
  return 0;
}

std::optional<char32_t> CharacterNotEncoded(TextEncoding encoding, std::u32string_view text) {
  for (char32_t ch : text) {
    if (CharacterBytes(encoding, ch) == 0) return ch;
  }
  return std::nullopt;
}

std::optional<int> FixedCharacterBits(TextEncoding encoding, std::u32string_view text) {
  if (encoding == TextEncoding::kUtf8) return std::nullopt;
  if (encoding == TextEncoding::kUtf16 && CharactersOfLength(encoding, text, 4) > 0) return std::nullopt;
  return 8 * BasicPlaneBytes(encoding);
}

std::vector<std::string> PartsKeepingBlanks(std::string_view text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', from)) {
    parts.emplace_back(text.substr(from, blank - from));
    from = blank + 1;
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

void WriteEncodingLines(TextEncoding encoding, TextSink& page) { WriteWords(FileText(EncodingWords(encoding)), page); }

void WriteTextLines(std::u32string_view text, TextSink& page) {
  std::string given;
  for (char32_t ch : text) given += CharacterInText(ch);
  WriteWrapped(PartsKeepingBlanks(FileText("текст: ") + given), page);
}

TextSize SolveTextSize(TextEncoding encoding, std::u32string_view text, TextSink& page) {
  TextSize size{text.size(), 0, 0};
  for (char32_t ch : text) size.bytes += CharacterBytes(encoding, ch);
  size.bits = 8 * size.bytes;
  WriteTextLines(text, page);
  WriteEncodingLines(encoding, page);
  page.WriteLine();
  page.WriteLine(FileText("считаем символы текста"));
  page.WriteLine();
  page.WriteLine("K = " + CountedNounForFile(size.characters, kCharactersNoun));
  if (IsVariableWidth(encoding)) {
    WriteVariableWidthSize(encoding, text, size, page);
  } else {
    WriteFixedWidthSize(8 * BasicPlaneBytes(encoding), size, page);
  }
  page.WriteLine();
  WriteAnswer(CountedNounForFile(size.bytes, kBytesNoun) + " = " + CountedNounForFile(size.bits, kBitsNoun), page);
  return size;
}

}  // namespace radix
