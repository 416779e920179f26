#include "exercises/task_sentences.h"

#include "core/code_pages.h"
#include "core/digits.h"

namespace radix {

std::string BaseStem(int base) { return WindowsToUtf8(BaseNameForFile(static_cast<uint8_t>(base))); }

std::string ConversionSentence(const std::string& number, int from, int to) {
  return "Переведите число " + number + " из " + BaseStem(from) + "ичной системы счисления в " + BaseStem(to) +
         "ичную.";
}

std::string ArithmeticSentence(const Choices& choices, const DrawnWords& drawn, const char* by_decimal,
                               const char* direct) {
  const std::string stem = BaseStem(choices.base);
  if (choices.direct) return std::string(direct) + " " + stem + "ичные числа " + drawn[0] + " и " + drawn[1] + ".";
  return "Переведите числа " + drawn[0] + " и " + drawn[1] + " в " + stem + "ичную систему счисления и " + by_decimal +
         ".";
}

std::string TableWords(CodeTable table) {
  switch (table) {
    case CodeTable::kDos: return "DOS (CP866)";
    case CodeTable::kWindows: return "Windows-1251";
    case CodeTable::kKoi8: return "КОИ-8R";
  }
  return "";
}

}  // namespace radix
