#include "exercises/task_sentences.h"

#include "core/base_names.h"
#include "core/code_pages.h"

namespace radix {

namespace {

std::string TableWords(CodeTable table) { return table == CodeTable::kDos ? "DOS (CP866)" : "Windows-1251"; }

std::string CodeKindWord(BinaryCodeKind kind) {
  switch (kind) {
    case BinaryCodeKind::kDirect: return "прямой";
    case BinaryCodeKind::kInverse: return "обратный";
    case BinaryCodeKind::kComplement: return "дополнительный";
  }
  return "";
}

std::string Joined(const DrawnWords& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

std::string Conversion(const std::string& number, int from, int to) {
  return "Переведите число " + number + " " + BaseWords(from, BaseForm::kFrom) + " " +
         BaseWords(to, BaseForm::kIntoShort) + ".";
}

// An operation by way of decimal ("сложите их") or on numerals of the base.
std::string Arithmetic(const TaskKind& kind, const DrawnWords& drawn, const char* by_decimal, const char* direct) {
  const int base = kind.choices.base;
  if (kind.choices.direct)
    return std::string(direct) + " " + QualifiedByBase(base, "числа " + drawn[0] + " и " + drawn[1], "ые") + ".";
  return "Переведите числа " + drawn[0] + " и " + drawn[1] + " " + BaseWords(base, BaseForm::kInto) + " и " +
         by_decimal + ".";
}

std::string Division(const TaskKind& kind, const DrawnWords& drawn) {
  if (!kind.choices.direct) return Arithmetic(kind, drawn, "разделите первое на второе", "");
  const int base = kind.choices.base;
  if (!HasBaseAdjective(base))
    return "Разделите число " + drawn[0] + " на число " + drawn[1] + " " + BaseWords(base, BaseForm::kIn) + ".";
  return "Разделите " + QualifiedByBase(base, "число " + drawn[0], "ое") + " на " +
         QualifiedByBase(base, "число " + drawn[1], "ое") + ".";
}

std::string CodeDivision(const TaskKind& kind, const DrawnWords& drawn) {
  const std::string numbers = kind.choices.direct ? "двоичное число " + drawn[0] + " на двоичное число " + drawn[1]
                                                  : "число " + drawn[0] + " на число " + drawn[1];
  return "Разделите " + numbers + " в прямом и дополнительном кодах.";
}

}  // namespace

std::string TaskSentence(const TaskKind& kind, const DrawnWords& drawn) {
  const std::string word = kind.exercise->command->word;
  const DrawChoices& choices = kind.choices;
  if (word == "to-base") return Conversion(drawn[0], 10, choices.base);
  if (word == "to-decimal") return Conversion(drawn[0], choices.base, 10);
  if (word == "bin-to-oct") return Conversion(drawn[0], 2, 8);
  if (word == "bin-to-hex") return Conversion(drawn[0], 2, 16);
  if (word == "oct-to-bin") return Conversion(drawn[0], 8, 2);
  if (word == "hex-to-bin") return Conversion(drawn[0], 16, 2);
  if (word == "code") return "Запишите " + CodeKindWord(choices.code_kind) + " код числа " + drawn[0] + ".";
  if (word == "add") return Arithmetic(kind, drawn, "сложите их", "Сложите");
  if (word == "multiply") return Arithmetic(kind, drawn, "перемножьте их", "Перемножьте");
  if (word == "divide") return Division(kind, drawn);
  if (word == "divide-codes") return CodeDivision(kind, drawn);
  if (word == "encode") {
    return "Закодируйте текст «" + drawn[0] + "» кодами таблицы " + TableWords(choices.table) + " " +
           BaseWords(choices.base, BaseForm::kIn) + ".";
  }
  return "Декодируйте текст, записанный кодами таблицы " + TableWords(choices.table) + " " +
         BaseWords(choices.base, BaseForm::kIn) + ": " + Joined(drawn) + ".";
}

}  // namespace radix
