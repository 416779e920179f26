#include "exercises/exercise_table.h"

#include <algorithm>

#include "exercises/addition.h"
#include "exercises/bit_group_conversions.h"
#include "exercises/code_division.h"
#include "exercises/decode_codes.h"
#include "exercises/division.h"
#include "exercises/encode_text.h"
#include "exercises/machine_code.h"
#include "exercises/multiplication.h"
#include "exercises/to_base.h"
#include "exercises/to_decimal.h"

namespace {

constexpr ExerciseMenu kMenus[] = {
    {1, "   Перевод чисел из одной системы счисления в другую", "Перевод чисел из одной системы счисления в другую"},
    {2, "   Арифметические операции в разных системах счисления",
     "Арифметические операции в разных системах счисления"},
    {3, "   Кодирование/декодирование текста по таблице ASCII", "Кодирование текста по таблице ASCII"},
};

constexpr Exercise kExercises[] = {
    {1, 1, "   Перевод чисел из десятичной системы счисления в любую", CompletionKind::kConversion,
     ConvertDecimalToBase},
    {1, 2, "   Перевод чисел из любой системы счисления в десятичную", CompletionKind::kConversion,
     ConvertBaseToDecimal},
    {1, 3, "   Перевод чисел из двоичой системы счисления в шестнадцатеричную", CompletionKind::kConversion,
     ConvertBinaryToHex},
    {1, 4, "   Перевод чисел из двоичой системы счисления в восьмеричную", CompletionKind::kConversion,
     ConvertBinaryToOctal},
    {1, 5, "   Перевод чисел из шестнадцатеричой системы счисления в двоичную", CompletionKind::kConversion,
     ConvertHexToBinary},
    {1, 6, "   Перевод чисел из восьмеричой системы счисления в двоичную", CompletionKind::kConversion,
     ConvertOctalToBinary},
    {1, 7, "   Получение обратного двоичного кода числа", CompletionKind::kConversion, MakeMachineCode},
    {2, 1, "   Сложение чисел в любой системе счисления, с переводом из десятичной", CompletionKind::kAddition,
     AddByWayOfDecimal},
    {2, 2, "   Сложение чисел в любой системе счисления напрямую", CompletionKind::kAddition, AddDirectly},
    {2, 3, "   Умножение чисел в любой системе счисления, с переводом из десятичной",
     CompletionKind::kMultiplication, MultiplyByWayOfDecimal},
    {2, 4, "   Умножение чисел в любой системе счисления напрямую", CompletionKind::kMultiplication, MultiplyDirectly},
    {2, 5, "   Деление чисел в любой системе счисления, с переводом из десятичной", CompletionKind::kDivision,
     DivideByWayOfDecimal},
    {2, 6, "   Деление чисел в любой системе счисления напрямую", CompletionKind::kDivision, DivideDirectly},
    {2, 7, "   Деление чисел в двоичной системе счисления, с переводом из десятичной", CompletionKind::kDivision,
     DivideInCodesByWayOfDecimal},
    {2, 8, "   Деление чисел в двоичной системе счисления напрямую", CompletionKind::kDivision, DivideInCodesDirectly},
    {3, 1, "   Кодирование по DOS'овской ASCII", CompletionKind::kTextCoding, EncodeDosText},
    {3, 2, "   Кодирование по Windows'овской ASCII", CompletionKind::kTextCoding, EncodeWindowsText},
    {3, 3, "   Декодирование по DOS'овской ASCII", CompletionKind::kTextCoding, DecodeDosCodes},
    {3, 4, "   Декодирование по Windows'овской ASCII", CompletionKind::kTextCoding, DecodeWindowsCodes},
};

}  // namespace

std::span<const ExerciseMenu> ExerciseMenus() { return kMenus; }

std::span<const Exercise> Exercises() { return kExercises; }

const Exercise* FindExercise(int menu, int item) {
  const auto row = std::find_if(std::begin(kExercises), std::end(kExercises),
                                [&](const Exercise& e) { return e.menu == menu && e.item == item; });
  return row == std::end(kExercises) ? nullptr : row;
}

std::string MenuPath(int menu) { return std::to_string(menu) + "/"; }

std::string MenuPath(const Exercise& exercise) { return MenuPath(exercise.menu) + std::to_string(exercise.item) + "/"; }
