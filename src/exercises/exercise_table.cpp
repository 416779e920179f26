#include "exercises/exercise_table.h"

#include <algorithm>

#include "exercises/addition.h"
#include "exercises/bases_ending.h"
#include "exercises/bit_group_conversions.h"
#include "exercises/compare_task.h"
#include "exercises/count_between_task.h"
#include "exercises/count_digits.h"
#include "exercises/decode_codes.h"
#include "exercises/division.h"
#include "exercises/division_in_codes.h"
#include "exercises/encode_text.h"
#include "exercises/find_base.h"
#include "exercises/machine_code.h"
#include "exercises/multiplication.h"
#include "exercises/removed_word_task.h"
#include "exercises/sum_task.h"
#include "exercises/text_size_task.h"
#include "exercises/to_base.h"
#include "exercises/to_decimal.h"
#include "exercises/unknown_digit.h"

namespace radix {

namespace {

constexpr ExerciseMenu kMenus[] = {
    {1, "   Перевод чисел из одной системы счисления в другую", "Перевод чисел из одной системы счисления в другую"},
    {2, "   Арифметические операции в разных системах счисления",
     "Арифметические операции в разных системах счисления"},
    {3, "   Кодирование/декодирование текста по таблице ASCII", "Кодирование текста по таблице ASCII"},
    {4, "   Задачи ОГЭ и ЕГЭ", "Задачи ОГЭ и ЕГЭ"},
};

// In the order of the command line's help; the menus take each sub-menu's items by their numbers.
const ExerciseKind* const kKinds[] = {
    &kToBaseKind,           &kToDecimalKind,    &kBinaryToOctalKind,   &kBinaryToHexKind,    &kOctalToBinaryKind,
    &kHexToBinaryKind,      &kMachineCodeKind,  &kAdditionKind,        &kMultiplicationKind, &kDivisionKind,
    &kDivisionInCodesKind,  &kEncodingKind,     &kDecodingKind,        &kSumTaskKind,        &kCompareTaskKind,
    &kCountBetweenTaskKind, &kTextSizeTaskKind, &kRemovedWordTaskKind, &kUnknownDigitKind,   &kCountDigitsKind,
    &kBasesEndingKind,      &kFindBaseKind,
};

}  // namespace

std::span<const ExerciseMenu> ExerciseMenus() { return kMenus; }

std::span<const ExerciseKind* const> ExerciseKinds() { return kKinds; }

std::optional<MenuExercise> FindExercise(int menu, int item) {
  for (const ExerciseKind* kind : kKinds) {
    for (const MenuItem& menu_item : kind->menu_items) {
      if (menu_item.menu == menu && menu_item.item == item) return MenuExercise{*kind, menu_item};
    }
  }
  return std::nullopt;
}

const ExerciseKind* FindExerciseWord(std::string_view word) {
  const auto kind =
      std::find_if(std::begin(kKinds), std::end(kKinds), [&](const ExerciseKind* k) { return k->word == word; });
  return kind == std::end(kKinds) ? nullptr : *kind;
}

std::string MenuPath(int menu) { return std::to_string(menu) + "/"; }

std::string MenuPath(const MenuItem& item) { return MenuPath(item.menu) + std::to_string(item.item) + "/"; }

}  // namespace radix
