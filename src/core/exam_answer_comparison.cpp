#include "core/exam_answer_comparison.h"

#include <string>

#include "core/code_pages.h"

namespace radix {

namespace {

std::u32string Characters(std::string_view text) {
  std::u32string characters;
  for (size_t pos = 0; pos < text.size();) characters += DecodeUtf8(text, pos);
  return characters;
}

char32_t LowerCase(char32_t ch) {
  if ((ch >= U'A' && ch <= U'Z') || (ch >= U'А' && ch <= U'Я')) return ch + 32;
  if (ch == U'Ё') return U'ё';
  return ch;
}

std::u32string LowerCaseWord(std::string_view text) {
  std::u32string word = Characters(text);
  while (!word.empty() && word.front() == U' ') word.erase(word.begin());
  while (!word.empty() && word.back() == U' ') word.pop_back();
  for (char32_t& ch : word) ch = LowerCase(ch);
  return word;
}

// A number and the unit after it: "21 байт" -> {"21", "байт"}; unit in lower case.
struct SizeWords {
  std::u32string number;
  std::u32string unit;
};

SizeWords SplitSize(std::string_view text) {
  const std::u32string words = LowerCaseWord(text);
  size_t digits = 0;
  while (digits < words.size() && words[digits] >= U'0' && words[digits] <= U'9') ++digits;
  size_t unit = digits;
  while (unit < words.size() && words[unit] == U' ') ++unit;
  return {words.substr(0, digits), words.substr(unit)};
}

bool IsUnit(const std::u32string& unit, std::u32string_view stem) {
  return unit == stem || unit == std::u32string(stem) + U"а" || unit == std::u32string(stem) + U"ов";
}

std::string Utf8(const std::u32string& text) {
  std::string utf8;
  for (char32_t ch : text) utf8 += EncodeUtf8(ch);
  return utf8;
}

}  // namespace

AnswerVerdict CompareSize(std::string_view stated, std::string_view answer) {
  const size_t equals = stated.find('=');
  const SizeWords bytes = SplitSize(stated.substr(0, equals));
  const SizeWords bits = SplitSize(equals == std::string_view::npos ? "" : stated.substr(equals + 1));
  const SizeWords given = SplitSize(answer);
  if (given.number.empty()) return {AnswerMatch::kUnreadable, ""};
  const SizeWords* result = nullptr;
  if (given.unit.empty() || IsUnit(given.unit, U"байт")) result = &bytes;
  if (IsUnit(given.unit, U"бит")) result = &bits;
  if (result == nullptr) return {AnswerMatch::kUnreadable, ""};
  return CompareNumber(Utf8(result->number), Utf8(given.number), 10, 0);
}

AnswerVerdict CompareWord(std::string_view stated, std::string_view answer) {
  return CompareText(Utf8(LowerCaseWord(stated)), Utf8(LowerCaseWord(answer)));
}

}  // namespace radix
