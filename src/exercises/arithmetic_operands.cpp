#include "exercises/arithmetic_operands.h"

#include <string>

#include "core/code_pages.h"
#include "core/long_division.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/session.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

TypedPair AskNumeralPair(Session& session, int base) {
  const TypedNumber a = AskNumber(session, Ordinal::kFirst, base);
  const TypedNumber b = AskNumber(session, Ordinal::kSecond, base);
  return {a.text, a.numeral, b.text, b.numeral};
}

// The numerals stay empty. At a setting of 3, the decimals 1.2345 and 1 give a precision of 4.
Operands DecimalOperands(int base, const Choices& choices, const Real& x, const Real& y) {
  return {base, false, {}, {x, y}, WorkingPrecision(choices.precision, {x, y})};
}

Operands AskNumbers(Session& session, const Choices& choices, int base) {
  if (choices.direct) return {base, true, AskNumeralPair(session, base), {}, choices.precision};
  const Real x = AskDecimal(session, Ordinal::kFirst);
  const Real y = AskDecimal(session, Ordinal::kSecond);
  return DecimalOperands(base, choices, x, y);
}

Operands ParseNumbers(Arguments arguments, const Choices& choices, int base) {
  if (!choices.direct) {
    return DecimalOperands(base, choices, DecimalArgument("первое число", arguments[0]),
                           DecimalArgument("второе число", arguments[1]));
  }
  const TypedNumber a = NumeralArgument("первое число", arguments[0], base);
  const TypedNumber b = NumeralArgument("второе число", arguments[1], base);
  return {base, true, {a.text, a.numeral, b.text, b.numeral}, {}, choices.precision};
}

}  // namespace

Operands AskOperands(Session& session, const Choices& choices) {
  const int base = AskBase(session);
  return AskNumbers(session, choices, base);
}

Operands AskBinaryOperands(Session& session, const Choices& choices) { return AskNumbers(session, choices, 2); }

Operands ParseOperands(Arguments arguments, const Choices& choices) {
  const int base = BaseArgument("основание", arguments[0]);
  return ParseNumbers(arguments.subspan(1), choices, base);
}

Operands ParseBinaryOperands(Arguments arguments, const Choices& choices) {
  return ParseNumbers(arguments, choices, 2);
}

Solved WorkOperands(const Operands& operands, ArithmeticOperation operation, DirectSolver direct,
                    ByDecimalSolver by_decimal, TextSink& report, TextSink& scratch) {
  if (operands.direct)
    return SolvedDirect(operands, direct(operands.base, operands.numerals, operands.precision, report));
  const DecimalPair& pair = operands.decimals;
  return SolvedByDecimal(operands, operation,
                         by_decimal(operands.base, pair.x, pair.y, operands.precision, report, scratch));
}

Solved SolvedByDecimal(const Operands& operands, ArithmeticOperation operation, const WrittenAnswer& written) {
  const Real exact = Operate(operation, operands.decimals.x, operands.decimals.y);
  // The exact result is known to the pupil only as the decimal that the answer line states whole.
  const bool stated_whole = !DecimalResult(exact, operands.precision).ends_with("...");
  return {ToOutcome(written.check),
          AnswerOf(kNumberAnswer, operands.base, written, stated_whole ? std::optional<Real>(exact) : std::nullopt)};
}

Solved SolvedDirect(const Operands& operands, const WrittenAnswer& written) {
  return {Outcome::kDone, AnswerOf(kNumberAnswer, operands.base, written)};
}

bool DivisorIsZero(const Operands& operands) {
  // The numeral as read is tested, not the text as typed.
  return operands.direct ? IsZeroNumeral(operands.numerals.b) : operands.decimals.y == 0;
}

void RefuseZeroDivisor(const Operands& operands) {
  if (DivisorIsZero(operands)) throw BadInput{"второе число: деление на ноль"};
}

void WriteGivenBeforeDivisionByZero(const Operands& operands, bool convert_dividend, TextSink& report) {
  if (operands.direct) {
    WriteGivenNumbers(operands.numerals.a_text, operands.numerals.b_text, report);
    return;
  }
  const DecimalPair& pair = operands.decimals;
  WriteGivenDecimals(pair.x, pair.y, operands.precision, report);
  // Only the decimal way gets here: numerals typed in the base need no conversion, whatever
  // convert_dividend says.
  if (convert_dividend) ConvertOperand(operands.base, pair.x, operands.precision, report);
}

}  // namespace radix
