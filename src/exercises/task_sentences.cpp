#include "exercises/task_sentences.h"

#include "core/answer_comparison.h"
#include "core/base_names.h"
#include "core/periodic_fraction.h"

namespace radix {

std::string AnswerDemand(int base, const std::optional<Real>& value, int precision) {
  const FractionKind kind = value ? FindPeriod(base, *value).kind : FractionKind::kTooLong;
  switch (kind) {
    case FractionKind::kEnds: return "";
    case FractionKind::kTooLong:
      return "; дробь запишите с точностью до " + std::to_string(precision) + " знаков после точки";
    default: return "; бесконечную дробь запишите с периодом в скобках";
  }
}

std::string FractionDemand(const std::string& number, int from, int to, int precision) {
  const std::optional<Real> value = WrittenValue(number, from);
  return value ? AnswerDemand(to, value, precision) : "";
}

std::string OperationDemand(const Choices& choices, const DrawnWords& drawn, ArithmeticOperation operation) {
  const int base = choices.base;
  const int from = choices.direct ? base : 10;
  const std::optional<Real> x = WrittenValue(drawn[0], from);
  const std::optional<Real> y = WrittenValue(drawn[1], from);
  if (!x || !y || (operation == ArithmeticOperation::kDivision && *y == 0)) return "";
  const auto ends = [base](const Real& operand) { return FindPeriod(base, operand).kind == FractionKind::kEnds; };
  const bool exact = choices.direct || (ends(*x) && ends(*y));
  return AnswerDemand(base, exact ? std::optional<Real>(Operate(operation, *x, *y)) : std::nullopt, choices.precision);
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

std::string ArithmeticSentence(const Choices& choices, const DrawnWords& drawn, ArithmeticOperation operation,
                               const char* by_decimal, const char* direct) {
  const int base = choices.base;
  const std::string demand = OperationDemand(choices, drawn, operation) + ".";
  if (choices.direct)
    return std::string(direct) + " " + QualifiedByBase(base, "числа " + drawn[0] + " и " + drawn[1], "ые") + demand;
  return "Переведите числа " + drawn[0] + " и " + drawn[1] + " " + BaseWords(base, BaseForm::kInto) + " и " +
         by_decimal + demand;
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
