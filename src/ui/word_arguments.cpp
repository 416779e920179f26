#include "ui/word_arguments.h"

#include <algorithm>
#include <vector>

#include "core/code_pages.h"
#include "core/counted_nouns.h"
#include "ui/number_form.h"

namespace radix {

namespace {

// The screen lines of a refusal as one line of UTF-8.
std::string JoinedScreenLines(const std::vector<std::string>& lines) {
  std::string joined;
  // An empty list gives an empty string, which NumeralArgument takes as acceptance.
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + DosToUtf8(line);
  return joined;
}

// The DOS code of a character as a key brings it, or -1 when it has none.
int DosCode(char32_t ch) { return ch < 0x80 ? static_cast<int>(ch) : UnicodeToDosChar(ch); }

void RefuseLong(std::string_view name, size_t length, const char* what) {
  if (length <= kLongestLine) return;
  throw BadInput{std::string(name) + ": ОШИБКА, в " + what + " " + CountedNoun(length, kSignsNoun) +
                 ", а в строку ввода их входит " + std::to_string(kLongestLine)};
}

}  // namespace

void RefuseArgument(std::string_view name, std::string_view text, std::string_view why) {
  throw BadInput{std::string(name) + " «" + std::string(text) + "»: " + std::string(why)};
}

int BaseArgument(std::string_view name, std::string_view text) {
  text = WithoutBlanksAround(text);
  RefuseLong(name, text.size(), "числе");
  const BaseVerdict verdict = CheckBase(text);
  if (verdict.refusal != nullptr) RefuseArgument(name, text, verdict.refusal);
  return verdict.base;
}

TypedNumber NumeralArgument(std::string_view name, std::string_view text, int base) {
  text = WithoutBlanksAround(text);
  // A character without a DOS code stands as "?", which the check refuses by name.
  std::string dos;
  std::string first_without_code;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const int code = DosCode(DecodeUtf8(text, pos));
    if (code < 0) {
      first_without_code = text.substr(start, pos - start);
      dos += '?';
      break;
    }
    dos += static_cast<char>(code);
  }
  RefuseLong(name, dos.size(), "числе");
  std::string why = JoinedScreenLines(CheckNumeral(dos, base));
  // Puts the real character back into the message: if € has no DOS code, "1€2" becomes "1?" and a
  // refusal ending in "символа ?" ends in "символа €". A "?" typed earlier is found first, so its
  // refusal stays as it is.
  if (!first_without_code.empty() && dos.find('?') == dos.size() - 1 && why.ends_with("символа ?")) {
    why.replace(why.size() - 1, 1, first_without_code);
  }
  if (!why.empty()) RefuseArgument(name, text, why);
  return TypedNumeral(dos);
}

Real DecimalArgument(std::string_view name, std::string_view text) {
  text = WithoutBlanksAround(text);
  RefuseLong(name, text.size(), "числе");
  const DecimalVerdict verdict = CheckDecimal(text);
  if (!verdict.refusal.empty()) RefuseArgument(name, text, verdict.refusal);
  return verdict.value;
}

std::u32string TextArgument(std::string_view name, std::string_view text) {
  std::u32string characters;
  // DecodeUtf8 moves pos on. The limit counts characters, not bytes: 255 letters "Я" take 510
  // bytes and still pass.
  for (size_t pos = 0; pos < text.size();) characters += DecodeUtf8(text, pos);
  RefuseLong(name, characters.size(), "тексте");
  return characters;
}

int PrecisionArgument(std::string_view text) {
  const std::string_view digits = WithoutBlanksAround(text);
  // Exactly one character is taken, so "08" and "+3" are refused.
  if (digits.size() != 1 || digits[0] < '0' || digits[0] > '0' + kMostPrecision) {
    RefuseArgument("точность", text, "ОШИБКА, точность должна быть целым числом от 0 до 8");
  }
  return digits[0] - '0';
}

}  // namespace radix
