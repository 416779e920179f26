#include "app/solve_exercises.h"

#include <span>
#include <string_view>

#include "app/solve_arguments.h"
#include "core/arithmetic_solvers.h"
#include "core/bit_groups.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "core/long_division.h"
#include "core/machine_codes.h"
#include "core/text_coding.h"
#include "core/text_sink.h"
#include "ui/prompt_messages.h"

namespace {

using Arguments = std::span<const std::string>;  // the words after the exercise's name

// Where an exercise writes: the report, and the quiet sub-steps that are dropped.
struct Sinks {
  StringSink report;
  StringSink scratch;
};

// Solves with the arguments checked; gives whether the self-check found a mismatch.
using Solver = bool (*)(const ExerciseRequest& request, Arguments arguments, Sinks& sinks);

struct ExerciseWords {
  std::string_view name;
  std::string_view arguments;  // as the help shows them
  std::string_view example;
  size_t argument_count;       // the least number of arguments
  bool more_allowed;           // whether more than that may follow
  Solver solve;
};

bool ToBase(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  const int base = BaseArgument("основание", arguments[0]);
  const Real value = LadderDecimalArgument("число", arguments[1], request.precision);
  SolveToBase(base, value, request.precision, sinks.report);
  return false;
}

bool ToDecimal(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  const int base = BaseArgument("основание", arguments[0]);
  const TypedNumber typed = NumeralArgument("число", arguments[1], base);
  SolveToDecimal(base, typed.text, typed.numeral, request.precision, sinks.report);
  return false;
}

template <int kBase>
bool BinaryToOctalHex(const ExerciseRequest&, Arguments arguments, Sinks& sinks) {
  const TypedNumber typed = NumeralArgument("число", arguments[0], 2);
  SolveBinaryToOctalHex(kBase, typed.text, typed.numeral, sinks.report);
  return false;
}

template <int kBase>
bool OctalHexToBinary(const ExerciseRequest&, Arguments arguments, Sinks& sinks) {
  const TypedNumber typed = NumeralArgument("число", arguments[0], kBase);
  SolveOctalHexToBinary(kBase, typed.text, typed.numeral, sinks.report);
  return false;
}

BinaryCodeKind CodeKindArgument(std::string_view text) {
  if (text == "direct") return DirectCode;
  if (text == "inverse") return InverseCode;
  if (text == "complement") return ComplementCode;
  throw BadInput{"вид кода «" + std::string(text) + "»: нужен direct, inverse или complement"};
}

bool MachineCodeOf(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  const BinaryCodeKind kind = CodeKindArgument(arguments[0]);
  const Real value = LadderDecimalArgument("число", arguments[1], request.precision);
  SolveMachineCode(kind, value, request.precision, sinks.report);
  return false;
}

CodeTable TableArgument(std::string_view text) {
  if (text == "dos") return DosTable;
  if (text == "windows") return WindowsTable;
  throw BadInput{"таблица «" + std::string(text) + "»: нужна dos или windows"};
}

bool Encode(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  const CodeTable table = TableArgument(arguments[0]);
  const int base = BaseArgument("основание", arguments[1]);
  const std::string text = DosTextArgument("текст", arguments[2]);
  SolveEncoding(table, base, text, request.precision, sinks.report, sinks.scratch);
  return false;
}

// The codes up to the first one that rounds to zero, which ends the list; a
// code after that one is refused.
std::vector<std::string> CodeArguments(int base, Arguments arguments) {
  std::vector<std::string> codes;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string name = "код " + std::to_string(i + 1);
    const std::string numeral = NumeralArgument(name, arguments[i], base).numeral;
    if (i + 1 < arguments.size() && Round(NumeralValue(base, numeral)) == 0) {
      throw BadInput{"код " + std::to_string(i + 2) + " «" + arguments[i + 1] + "»: стоит после кода " +
                     std::to_string(i + 1) + ", равного нулю, которым кончается список"};
    }
    codes.push_back(numeral);
  }
  return codes;
}

bool Decode(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  const CodeTable table = TableArgument(arguments[0]);
  const int base = BaseArgument("основание", arguments[1]);
  const std::vector<std::string> codes = CodeArguments(base, arguments.subspan(2));
  SolveDecoding(table, base, codes, request.precision, sinks.report, sinks.scratch);
  return false;
}

// The operands of the arithmetic.
TypedPair NumeralPair(int base, Arguments arguments) {
  const TypedNumber a = NumeralArgument("первое число", arguments[0], base);
  const TypedNumber b = NumeralArgument("второе число", arguments[1], base);
  return {a.text, a.numeral, b.text, b.numeral};
}

struct DecimalPair {
  Real x;
  Real y;
};

DecimalPair LadderDecimalPair(Arguments arguments, int precision) {
  return {LadderDecimalArgument("первое число", arguments[0], precision),
          LadderDecimalArgument("второе число", arguments[1], precision)};
}

void RefuseDivisionByZero(bool zero_divisor) {
  if (zero_divisor) throw BadInput{"второе число: деление на ноль"};
}

void RefuseUnless(bool holds, const char* why) {
  if (!holds) throw BadInput{std::string("числа: ") + why};
}

// An addition or a multiplication: two numerals of the base with --direct, else two decimals.
bool SolveTwoNumbers(const ExerciseRequest& request, Arguments arguments, Sinks& sinks, DirectSolver direct,
                     ByDecimalSolver by_decimal) {
  const int base = BaseArgument("основание", arguments[0]);
  if (request.direct) {
    direct(base, NumeralPair(base, arguments.subspan(1)), request.precision, sinks.report);
    return false;
  }
  const DecimalPair pair = LadderDecimalPair(arguments.subspan(1), request.precision);
  return by_decimal(base, pair.x, pair.y, request.precision, sinks.report, sinks.scratch) == CheckResult::kMismatch;
}

bool Add(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  return SolveTwoNumbers(request, arguments, sinks, SolveAdditionDirect, SolveAdditionByDecimal);
}

bool Multiply(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  return SolveTwoNumbers(request, arguments, sinks, SolveMultiplicationDirect, SolveMultiplicationByDecimal);
}

bool Divide(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  const int base = BaseArgument("основание", arguments[0]);
  if (request.direct) {
    const TypedPair given = NumeralPair(base, arguments.subspan(1));
    RefuseDivisionByZero(IsZeroNumeral(given.b));
    SolveDivisionDirect(base, given, request.precision, sinks.report);
    return false;
  }
  const DecimalPair pair = LadderDecimalPair(arguments.subspan(1), request.precision);
  RefuseDivisionByZero(pair.y == 0);
  RefuseUnless(QuotientFitsLadder(pair.x, pair.y), kQuotientTooLarge);
  return SolveDivisionByDecimal(base, pair.x, pair.y, request.precision, sinks.report, sinks.scratch) ==
         CheckResult::kMismatch;
}

bool DivideCodes(const ExerciseRequest& request, Arguments arguments, Sinks& sinks) {
  if (request.direct) {
    const TypedPair given = NumeralPair(2, arguments);
    RefuseDivisionByZero(IsZeroNumeral(given.b));
    RefuseUnless(DividendFitsCodes(given.a, given.b), kDividendLargerThanDivisor);
    SolveCodeDivisionDirect(given, request.precision, sinks.report, sinks.scratch);
    return false;
  }
  const DecimalPair pair = LadderDecimalPair(arguments, request.precision);
  RefuseDivisionByZero(pair.y == 0);
  RefuseUnless(FitsCodeScaling(pair.x, pair.y), kScaledDivisorTooLarge);
  return SolveCodeDivisionByDecimal(pair.x, pair.y, request.precision, sinks.report, sinks.scratch) ==
         CheckResult::kMismatch;
}

constexpr ExerciseWords kExercises[] = {
    {"to-base", "BASE DECIMAL", "to-base 2 12.375", 2, false, ToBase},
    {"to-decimal", "BASE NUMERAL", "to-decimal 16 -1A.8", 2, false, ToDecimal},
    {"bin-to-oct", "NUMERAL", "bin-to-oct -1101.01", 1, false, BinaryToOctalHex<8>},
    {"bin-to-hex", "NUMERAL", "bin-to-hex -1101.01", 1, false, BinaryToOctalHex<16>},
    {"oct-to-bin", "NUMERAL", "oct-to-bin 17.4", 1, false, OctalHexToBinary<8>},
    {"hex-to-bin", "NUMERAL", "hex-to-bin -A.8", 1, false, OctalHexToBinary<16>},
    {"code", "direct|inverse|complement DECIMAL", "code complement -5.25", 2, false, MachineCodeOf},
    {"add", "BASE A B", "add 2 1.5 2.25", 3, false, Add},
    {"multiply", "BASE A B", "multiply 16 1A -3 --direct", 3, false, Multiply},
    {"divide", "BASE A B", "divide 10 5 0.3", 3, false, Divide},
    {"divide-codes", "A B", "divide-codes 0.25 0.5", 2, false, DivideCodes},
    {"encode", "dos|windows BASE TEXT", "encode dos 16 \"Привет, мир\"", 3, false, Encode},
    {"decode", "dos|windows BASE CODE...", "decode windows 16 CF F0 E8 0", 3, true, Decode},
};

const ExerciseWords& FindExercise(const std::vector<std::string>& words) {
  if (words.empty()) throw BadInput{"не названо упражнение (список: radix solve --help)"};
  for (const ExerciseWords& exercise : kExercises) {
    if (exercise.name == words[0]) return exercise;
  }
  throw BadInput{"неизвестное упражнение «" + words[0] + "» (список: radix solve --help)"};
}

void CheckArgumentCount(const ExerciseWords& exercise, size_t count) {
  if (count == exercise.argument_count || (exercise.more_allowed && count > exercise.argument_count)) return;
  throw BadInput{std::string(exercise.name) + ": нужны аргументы " + std::string(exercise.arguments) + ", а дано " +
                 std::to_string(count)};
}

}  // namespace

Solution SolveExercise(const ExerciseRequest& request) {
  const ExerciseWords& exercise = FindExercise(request.words);
  const Arguments arguments = Arguments(request.words).subspan(1);
  CheckArgumentCount(exercise, arguments.size());
  Sinks sinks;
  const bool mismatch = exercise.solve(request, arguments, sinks);
  return {sinks.report.Lines(), mismatch};
}

std::string ExercisesHelp() {
  std::string help;
  for (const ExerciseWords& exercise : kExercises) {
    std::string usage = "  " + std::string(exercise.name) + " " + std::string(exercise.arguments);
    usage.resize(std::max<size_t>(usage.size() + 1, 48), ' ');
    help += usage + "radix solve " + std::string(exercise.example) + "\n";
  }
  return help;
}
