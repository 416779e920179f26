#include "exercises/exercise_table.h"

#include <algorithm>

namespace radix {

namespace {

// A face's way to fill an exercise's own request, as a request of any exercise.
template <auto kAsk>
ExerciseRequest AskFor(Session& session, const Choices& choices) {
  return kAsk(session, choices);
}
template <auto kParse>
ExerciseRequest ParseFor(Arguments arguments, const Choices& choices) {
  return kParse(arguments, choices);
}

constexpr ExerciseMenu kMenus[] = {
    {1, "   Перевод чисел из одной системы счисления в другую", "Перевод чисел из одной системы счисления в другую"},
    {2, "   Арифметические операции в разных системах счисления",
     "Арифметические операции в разных системах счисления"},
    {3, "   Кодирование/декодирование текста по таблице ASCII", "Кодирование текста по таблице ASCII"},
};

constexpr Choices kNone{};
constexpr Choices kDirect{.direct = true};
constexpr Choices kWindows{.table = CodeTable::kWindows};

constexpr CommandWords kToBase{"to-base", "BASE DECIMAL", "to-base 2 12.375", 2, false, 0};
constexpr CommandWords kToDecimal{"to-decimal", "BASE NUMERAL", "to-decimal 16 -1A.8", 2, false, 0};
constexpr CommandWords kBinToOct{"bin-to-oct", "NUMERAL", "bin-to-oct -1101.01", 1, false, 0};
constexpr CommandWords kBinToHex{"bin-to-hex", "NUMERAL", "bin-to-hex -1101.01", 1, false, 0};
constexpr CommandWords kOctToBin{"oct-to-bin", "NUMERAL", "oct-to-bin 17.4", 1, false, 0};
constexpr CommandWords kHexToBin{"hex-to-bin", "NUMERAL", "hex-to-bin -A.8", 1, false, 0};
constexpr CommandWords kCode{"code", "direct|inverse|complement DECIMAL", "code complement -5.25", 2, false, 0};
constexpr CommandWords kAdd{"add", "BASE A B", "add 2 1.5 2.25", 3, false, 0};
constexpr CommandWords kMultiply{"multiply", "BASE A B", "multiply 16 1A -3 --direct", 3, false, 0};
constexpr CommandWords kDivide{"divide", "BASE A B", "divide 10 5 0.3", 3, false, 0};
constexpr CommandWords kDivideCodes{"divide-codes", "A B", "divide-codes 0.25 0.5", 2, false, 0};
constexpr CommandWords kEncode{"encode", "dos|windows BASE TEXT", "encode dos 16 \"Привет, мир\"", 3, false, 3};
constexpr CommandWords kDecode{"decode", "dos|windows BASE CODE...", "decode windows 16 CF F0 E8 0", 3, true, 0};

// In the order of the command line's help; the menus take each sub-menu's rows by their items.
constexpr Exercise kExercises[] = {
    {1, 1, "   Перевод чисел из десятичной системы счисления в любую", CompletionKind::kConversion, kNone, &kToBase,
     nullptr, AskFor<AskToBase>, ParseFor<ParseToBase>, DrawToBase},
    {1, 2, "   Перевод чисел из любой системы счисления в десятичную", CompletionKind::kConversion, kNone, &kToDecimal,
     nullptr, AskFor<AskToDecimal>, ParseFor<ParseToDecimal>, DrawToDecimal},
    {1, 4, "   Перевод чисел из двоичной системы счисления в восьмеричную", CompletionKind::kConversion, kNone,
     &kBinToOct, nullptr, AskFor<AskBinaryToOctal>, ParseFor<ParseBinaryToOctal>, DrawBinaryToOctal},
    {1, 3, "   Перевод чисел из двоичной системы счисления в шестнадцатеричную", CompletionKind::kConversion, kNone,
     &kBinToHex, nullptr, AskFor<AskBinaryToHex>, ParseFor<ParseBinaryToHex>, DrawBinaryToHex},
    {1, 6, "   Перевод чисел из восьмеричной системы счисления в двоичную", CompletionKind::kConversion, kNone,
     &kOctToBin, nullptr, AskFor<AskOctalToBinary>, ParseFor<ParseOctalToBinary>, DrawOctalToBinary},
    {1, 5, "   Перевод чисел из шестнадцатеричной системы счисления в двоичную", CompletionKind::kConversion, kNone,
     &kHexToBin, nullptr, AskFor<AskHexToBinary>, ParseFor<ParseHexToBinary>, DrawHexToBinary},
    {1, 7, "   Получение прямого, обратного и дополнительного кодов числа", CompletionKind::kConversion, kNone, &kCode,
     ChooseCodeKind, AskFor<AskMachineCode>, ParseFor<ParseMachineCode>, DrawMachineCode},
    {2, 1, "   Сложение чисел в любой системе счисления, с переводом из десятичной", CompletionKind::kAddition, kNone,
     &kAdd, nullptr, AskFor<AskAddition>, ParseFor<ParseAddition>, DrawAddition},
    {2, 2, "   Сложение чисел в любой системе счисления напрямую", CompletionKind::kAddition, kDirect, nullptr, nullptr,
     AskFor<AskAddition>, ParseFor<ParseAddition>},
    {2, 3, "   Умножение чисел в любой системе счисления, с переводом из десятичной", CompletionKind::kMultiplication,
     kNone, &kMultiply, nullptr, AskFor<AskMultiplication>, ParseFor<ParseMultiplication>, DrawMultiplication},
    {2, 4, "   Умножение чисел в любой системе счисления напрямую", CompletionKind::kMultiplication, kDirect, nullptr,
     nullptr, AskFor<AskMultiplication>, ParseFor<ParseMultiplication>},
    {2, 5, "   Деление чисел в любой системе счисления, с переводом из десятичной", CompletionKind::kDivision, kNone,
     &kDivide, nullptr, AskFor<AskDivision>, ParseFor<ParseDivision>, DrawDivision},
    {2, 6, "   Деление чисел в любой системе счисления напрямую", CompletionKind::kDivision, kDirect, nullptr, nullptr,
     AskFor<AskDivision>, ParseFor<ParseDivision>},
    {2, 7, "   Деление в прямом и дополнительном кодах, с переводом из десятичной", CompletionKind::kDivision, kNone,
     &kDivideCodes, nullptr, AskFor<AskCodeDivision>, ParseFor<ParseCodeDivision>, DrawCodeDivision},
    {2, 8, "   Деление в прямом и дополнительном кодах, двоичные числа напрямую", CompletionKind::kDivision, kDirect,
     nullptr, nullptr, AskFor<AskCodeDivision>, ParseFor<ParseCodeDivision>},
    {3, 1, "   Кодирование по DOS'овской ASCII", CompletionKind::kEncoding, kNone, &kEncode, nullptr,
     AskFor<AskEncoding>, ParseFor<ParseEncoding>, DrawEncoding},
    {3, 2, "   Кодирование по Windows'овской ASCII", CompletionKind::kEncoding, kWindows, nullptr, nullptr,
     AskFor<AskEncoding>, ParseFor<ParseEncoding>},
    {3, 3, "   Декодирование по DOS'овской ASCII", CompletionKind::kDecoding, kNone, &kDecode, nullptr,
     AskFor<AskDecoding>, ParseFor<ParseDecoding>, DrawDecoding},
    {3, 4, "   Декодирование по Windows'овской ASCII", CompletionKind::kDecoding, kWindows, nullptr, nullptr,
     AskFor<AskDecoding>, ParseFor<ParseDecoding>},
};

}  // namespace

std::span<const ExerciseMenu> ExerciseMenus() { return kMenus; }

std::span<const Exercise> Exercises() { return kExercises; }

const Exercise* FindExercise(int menu, int item) {
  const auto row = std::find_if(std::begin(kExercises), std::end(kExercises),
                                [&](const Exercise& e) { return e.menu == menu && e.item == item; });
  return row == std::end(kExercises) ? nullptr : row;
}

const Exercise* FindExerciseWord(std::string_view word) {
  const auto row = std::find_if(std::begin(kExercises), std::end(kExercises),
                                [&](const Exercise& e) { return e.command != nullptr && e.command->word == word; });
  return row == std::end(kExercises) ? nullptr : row;
}

Outcome SolveRequest(const ExerciseRequest& request, TextSink& report, TextSink& scratch) {
  return std::visit([&](const auto& own_request) { return Solve(own_request, report, scratch); }, request);
}

std::string MenuPath(int menu) { return std::to_string(menu) + "/"; }

std::string MenuPath(const Exercise& exercise) { return MenuPath(exercise.menu) + std::to_string(exercise.item) + "/"; }

}  // namespace radix
