#include "exercises/task_sentences.h"

#include "core/base_names.h"

namespace radix {

std::string ConversionSentence(const std::string& number, int from, int to) {
  return "Переведите число " + number + " " + BaseWords(from, BaseForm::kFrom) + " " +
         BaseWords(to, BaseForm::kIntoShort) + ".";
}

std::string ArithmeticSentence(const Choices& choices, const DrawnWords& drawn, const char* by_decimal,
                               const char* direct) {
  const int base = choices.base;
  if (choices.direct)
    return std::string(direct) + " " + QualifiedByBase(base, "числа " + drawn[0] + " и " + drawn[1], "ые") + ".";
  return "Переведите числа " + drawn[0] + " и " + drawn[1] + " " + BaseWords(base, BaseForm::kInto) + " и " +
         by_decimal + ".";
}

std::string TableWords(CodeTable table) { return table == CodeTable::kDos ? "DOS (CP866)" : "Windows-1251"; }

}  // namespace radix
