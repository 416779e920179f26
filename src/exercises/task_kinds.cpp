#include "exercises/task_kinds.h"

#include <algorithm>

#include "exercises/coding_base.h"
#include "exercises/machine_code.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// What a choice of a kind is.
enum class Slot { kNone, kBase, kTable, kCodeKind };

struct KindRule {
  const char* word;
  Slot first;
  Slot second;
  const char* optional;  // the word that may end the kind: "periodic", "direct"; nullptr for none
  ResultForm form;
  int result_base;  // 0: the base that the kind chooses
  const char* usage;
  const char* example;
};

constexpr KindRule kRules[] = {
    {"to-base", Slot::kBase, Slot::kNone, "periodic", ResultForm::kNumber, 0, "to-base:BASE[:periodic]",
     "to-base:2:periodic"},
    {"to-decimal", Slot::kBase, Slot::kNone, nullptr, ResultForm::kNumber, 10, "to-decimal:BASE", "to-decimal:8"},
    {"bin-to-oct", Slot::kNone, Slot::kNone, nullptr, ResultForm::kNumber, 8, "bin-to-oct", "bin-to-oct"},
    {"bin-to-hex", Slot::kNone, Slot::kNone, nullptr, ResultForm::kNumber, 16, "bin-to-hex", "bin-to-hex"},
    {"oct-to-bin", Slot::kNone, Slot::kNone, nullptr, ResultForm::kNumber, 2, "oct-to-bin", "oct-to-bin"},
    {"hex-to-bin", Slot::kNone, Slot::kNone, nullptr, ResultForm::kNumber, 2, "hex-to-bin", "hex-to-bin"},
    {"code", Slot::kCodeKind, Slot::kNone, nullptr, ResultForm::kCode, 2, "code:direct|inverse|complement",
     "code:complement"},
    {"add", Slot::kBase, Slot::kNone, "direct", ResultForm::kNumber, 0, "add:BASE[:direct]", "add:16:direct"},
    {"multiply", Slot::kBase, Slot::kNone, "direct", ResultForm::kNumber, 0, "multiply:BASE[:direct]", "multiply:8"},
    {"divide", Slot::kBase, Slot::kNone, "direct", ResultForm::kNumber, 0, "divide:BASE[:direct]", "divide:2:direct"},
    {"divide-codes", Slot::kNone, Slot::kNone, "direct", ResultForm::kNumber, 2, "divide-codes[:direct]",
     "divide-codes"},
    {"encode", Slot::kTable, Slot::kBase, nullptr, ResultForm::kCodes, 0, "encode:dos|windows:BASE",
     "encode:windows:16"},
    {"decode", Slot::kTable, Slot::kBase, nullptr, ResultForm::kText, 0, "decode:dos|windows:BASE", "decode:dos:16"},
};

const KindRule* FindRule(std::string_view word) {
  const auto rule =
      std::find_if(std::begin(kRules), std::end(kRules), [&](const KindRule& r) { return r.word == word; });
  return rule == std::end(kRules) ? nullptr : rule;
}

std::vector<std::string> SplitAtColons(std::string_view text) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t colon = text.find(':', start);
    parts.emplace_back(text.substr(start, colon - start));
    if (colon == std::string_view::npos) return parts;
    start = colon + 1;
  }
}

// Takes the choice's word into the kind.
void TakeChoice(Slot slot, const std::string& word, TaskKind& kind) {
  switch (slot) {
    case Slot::kNone: return;
    case Slot::kBase: kind.choices.base = BaseArgument("основание", word); return;
    case Slot::kTable: kind.choices.table = TableArgument(word); return;
    case Slot::kCodeKind: kind.choices.code_kind = CodeKindArgument(word); return;
  }
}

size_t SlotCount(const KindRule& rule) { return (rule.first != Slot::kNone) + (rule.second != Slot::kNone); }

TaskKind ReadKind(std::string_view name, int precision) {
  const std::vector<std::string> parts = SplitAtColons(name);
  const KindRule* rule = FindRule(parts[0]);
  if (rule == nullptr) throw BadInput{"такого задания нет (список: radix variants --help)"};
  const size_t slots = SlotCount(*rule);
  const bool optional_given = parts.size() == slots + 2 && rule->optional != nullptr && parts.back() == rule->optional;
  if (parts.size() != slots + 1 && !optional_given) throw BadInput{std::string("нужно ") + rule->usage};
  TaskKind kind{std::string(name), FindExerciseWord(parts[0]), {}, {}};
  kind.choices.precision = precision;
  kind.choices.base = rule->result_base != 0 ? rule->result_base : 10;
  if (slots >= 1) TakeChoice(rule->first, parts[1], kind);
  if (slots >= 2) TakeChoice(rule->second, parts[2], kind);
  kind.choice_words.assign(parts.begin() + 1, parts.begin() + 1 + static_cast<long>(slots));
  kind.choices.periodic = optional_given && parts.back() == "periodic";
  kind.choices.direct = optional_given && parts.back() == "direct";
  if (kind.choices.periodic && PeriodicFractions(kind.choices.base).Empty()) {
    throw BadInput{"в этой системе у десятичных дробей нет периодических с периодом до 4 цифр"};
  }
  return kind;
}

}  // namespace

TaskKind ParseTaskKind(std::string_view name, int precision) {
  try {
    return ReadKind(name, precision);
  } catch (const BadInput& bad) {
    throw BadInput{"задание «" + std::string(name) + "»: " + bad.message};
  }
}

ResultKind ResultOf(std::string_view word, Arguments arguments) {
  const KindRule* rule = FindRule(word);
  if (rule == nullptr) return {};
  if (rule->result_base != 0) return {rule->form, rule->result_base};
  const size_t base_at = rule->first == Slot::kBase ? 0 : 1;
  return {rule->form, BaseArgument("основание", arguments[base_at])};
}

ResultKind ResultOf(const TaskKind& kind) { return ResultOf(kind.exercise->command->word, kind.choice_words); }

std::string TaskKindsHelp() {
  std::string help;
  for (const KindRule& rule : kRules) {
    std::string usage = std::string("  ") + rule.usage;
    usage.resize(std::max<size_t>(usage.size() + 1, 40), ' ');
    help += usage + "например " + rule.example + "\n";
  }
  return help;
}

}  // namespace radix
