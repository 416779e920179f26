#include "exercises/task_sentences.h"

#include "core/answer_comparison.h"
#include "core/base_names.h"
#include "core/periodic_fraction.h"

namespace radix {

std::string FractionDemand(const std::string& number, int from, int to, int precision) {
  const std::optional<Real> value = WrittenValue(number, from);
  if (!value) return "";
  switch (FindPeriod(to, *value).kind) {
    case FractionKind::kEnds: return "";
    case FractionKind::kTooLong:
      return "; дробь запишите с точностью до " + std::to_string(precision) + " знаков после точки";
    default: return "; бесконечную дробь запишите с периодом в скобках";
  }
}

std::string ConversionSentence(const std::string& number, int from, int to, int precision) {
  return "Переведите число " + number + " " + BaseWords(from, BaseForm::kFrom) + " " +
         BaseWords(to, BaseForm::kIntoShort) + FractionDemand(number, from, to, precision) + ".";
}

std::string CodeWidthWords(int base) {
  switch (base) {
    case 2: return "; каждый код — 8 двоичных цифр";
    case 8: return "; каждый код — 3 восьмеричные цифры";
    case 16: return "; каждый код — 2 шестнадцатеричные цифры";
    default: return "";
  }
}

std::string ArithmeticSentence(const Choices& choices, const DrawnWords& drawn, const char* by_decimal,
                               const char* direct) {
  const int base = choices.base;
  if (choices.direct)
    return std::string(direct) + " " + QualifiedByBase(base, "числа " + drawn[0] + " и " + drawn[1], "ые") + ".";
  return "Переведите числа " + drawn[0] + " и " + drawn[1] + " " + BaseWords(base, BaseForm::kInto) + " и " +
         by_decimal + ".";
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
