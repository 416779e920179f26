#include "exercises/task_kinds.h"

#include <algorithm>

#include "exercises/coding_base.h"
#include "exercises/division.h"
#include "exercises/division_in_codes.h"
#include "exercises/exercise_table.h"
#include "exercises/machine_code.h"
#include "exercises/number_drawing.h"
#include "exercises/numbers_across_bases.h"
#include "exercises/text_encodings.h"
#include "exercises/to_base.h"
#include "exercises/to_decimal.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

std::vector<std::string> SplitAtColons(std::string_view text) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t colon = text.find(':', start);
    parts.emplace_back(text.substr(start, colon - start));
    if (colon == std::string_view::npos) return parts;
    start = colon + 1;
  }
}

// How the help names the slot's word.
const char* SlotUsage(Slot slot) {
  switch (slot) {
    case Slot::kBase: return "BASE";
    case Slot::kTable: return "dos|windows|koi8";
    case Slot::kCodeKind: return "direct|inverse|complement";
    case Slot::kExtreme: return "max|min";
    case Slot::kEncoding: return "ENCODING";
    case Slot::kFixedEncoding: return "ENCODING";
    case Slot::kCount: return "COUNT";
    case Slot::kAnswerBase: return "BASE";
  }
  return "";
}

// Whether the slot's word is an argument of the task's line too; a count
// gives how many numbers are drawn, an answer's base stands as --to.
bool SlotIsArgument(Slot slot) { return slot != Slot::kCount && slot != Slot::kAnswerBase; }
// Whether the slot may be left out, at the end of the name.
bool SlotIsOptional(Slot slot) { return slot == Slot::kAnswerBase; }

// "to-base:BASE[:periodic]", "encode:dos|windows:BASE".
std::string KindUsage(const ExerciseKind& exercise) {
  std::string usage = exercise.word;
  for (Slot slot : exercise.slots) {
    usage += std::string(SlotIsOptional(slot) ? "[:" : ":") + SlotUsage(slot) + (SlotIsOptional(slot) ? "]" : "");
  }
  if (exercise.optional_word != nullptr) usage += std::string("[:") + exercise.optional_word + "]";
  return usage;
}

// Takes the choice's word into the kind.
void TakeChoice(Slot slot, const std::string& word, Choices& choices) {
  switch (slot) {
    case Slot::kBase: choices.base = BaseArgument("основание", word); return;
    case Slot::kTable: choices.table = TableArgument(word); return;
    case Slot::kCodeKind: choices.code_kind = CodeKindArgument(word); return;
    case Slot::kExtreme:
      if (word != "max" && word != "min") throw BadInput{"нужно max или min"};
      choices.extreme = word == "max" ? Extreme::kLargest : Extreme::kSmallest;
      return;
    case Slot::kEncoding: choices.encoding = EncodingArgument(word, false); return;
    case Slot::kFixedEncoding: choices.encoding = EncodingArgument(word, true); return;
    case Slot::kCount:
      choices.count = word.size() <= 2 && word.find_first_not_of("0123456789") == std::string::npos && !word.empty()
                          ? std::stoi(word)
                          : 0;
      if (choices.count < kFewestNumbers || choices.count > kMostNumbers) {
        throw BadInput{"чисел может быть от 2 до 10"};
      }
      return;
    case Slot::kAnswerBase: choices.base = BaseArgument("основание", word); return;
  }
}

TaskKind ReadKind(std::string_view name, int precision) {
  const std::vector<std::string> parts = SplitAtColons(name);
  const ExerciseKind* exercise = FindExerciseWord(parts[0]);
  if (exercise == nullptr) throw BadInput{"такого задания нет (список: radix variants --help)"};
  const std::span<const Slot> all_slots = exercise->slots;
  const bool last_optional = !all_slots.empty() && SlotIsOptional(all_slots.back());
  const size_t slots = last_optional && parts.size() == all_slots.size() ? all_slots.size() - 1 : all_slots.size();
  const char* optional = exercise->optional_word;
  const bool optional_given = parts.size() == slots + 2 && optional != nullptr && parts.back() == optional;
  if (parts.size() != slots + 1 && !optional_given) throw BadInput{"нужно " + KindUsage(*exercise)};
  TaskKind kind{std::string(name), exercise, {}, {}};
  kind.choices.precision = precision;
  kind.choices.base = exercise->answer_base != 0 ? exercise->answer_base : 10;
  for (size_t i = 0; i < slots; ++i) {
    TakeChoice(all_slots[i], parts[i + 1], kind.choices);
    if (SlotIsArgument(all_slots[i])) kind.choice_words.push_back(parts[i + 1]);
  }
  kind.choices.periodic = optional_given && parts.back() == "periodic";
  kind.choices.direct = optional_given && parts.back() == "direct";
  kind.choices.second_unknown = optional_given && parts.back() == "2";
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

Answer KeyAnswer(const TaskKind& kind, std::string result) {
  const ExerciseKind& exercise = *kind.exercise;
  const int base = exercise.answer_base != 0 ? exercise.answer_base : kind.choices.base;
  const AnswerForm* form =
      exercise.answer_form == &kCodeAnswer ? &CodeAnswerForm(kind.choices.code_kind) : exercise.answer_form;
  return {form, base, std::move(result), std::nullopt, ""};
}

bool AsksForPeriod(const TaskKind& kind, std::string_view result) {
  const ExerciseKind* exercise = kind.exercise;
  const bool asks = exercise == &kToBaseKind || exercise == &kToDecimalKind || exercise == &kDivisionKind ||
                    exercise == &kDivisionInCodesKind;
  return asks && result.find('(') != std::string_view::npos;
}

std::string TaskKindsHelp() {
  std::string help;
  for (const ExerciseKind* exercise : ExerciseKinds()) {
    std::string usage = "  " + KindUsage(*exercise);
    usage.resize(std::max<size_t>(usage.size() + 1, 40), ' ');
    help += usage + "например " + exercise->kind_example + "\n";
  }
  return help;
}

}  // namespace radix
