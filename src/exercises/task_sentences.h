// The words that the task sentences of the kinds share, as a pupil reads
// them in a school task (UTF-8). Each kind writes its own sentence with these.
#pragma once

#include <optional>
#include <string>

#include "core/real.h"
#include "core/self_check.h"
#include "core/text_coding.h"
#include "exercises/exercise_request.h"

namespace radix {

// "Переведите число 12.375 из десятичной системы счисления в двоичную." (past
// base 16 "... в систему счисления с основанием 20."), and
// before its period what the answer must hold when the fraction does not end
// in the base to: "; бесконечную дробь запишите с периодом в скобках", or
// where its period is too long to write, "; дробь запишите с точностью до 3
// знаков после точки".
std::string ConversionSentence(const std::string& number, int from, int to, int precision);
// The clause of FractionDemand alone, "" for a fraction that ends.
std::string FractionDemand(const std::string& number, int from, int to, int precision);
// What an answer of the value in the base must hold, as FractionDemand says
// it; the precision clause for none (an answer that the work cuts).
std::string AnswerDemand(int base, const std::optional<Real>& value, int precision);
// The clause for the result of the operation on the two drawn numbers (by way
// of decimal unless choices.direct): a conversion of an operand that does not
// end cuts the result; "" for a division by zero.
std::string OperationDemand(const Choices& choices, const DrawnWords& drawn, ArithmeticOperation operation);
// The width of every code of a text in the base: "; каждый код — 8 двоичных
// цифр", "3 восьмеричные цифры", "2 шестнадцатеричные цифры"; "" otherwise.
std::string CodeWidthWords(int base);
// An operation on the two drawn numbers: by way of decimal "Переведите числа
// A и B в ...ичную систему счисления и <by_decimal>.", or with choices.direct
// "<direct> ...ичные числа A и B." (past base 16 "числа A и B в системе
// счисления с основанием 20"), with the OperationDemand of its result.
std::string ArithmeticSentence(const Choices& choices, const DrawnWords& drawn, ArithmeticOperation operation,
                               const char* by_decimal, const char* direct);
// "DOS (CP866)", "Windows-1251" or "КОИ-8R".
std::string TableWords(CodeTable table);

}  // namespace radix
