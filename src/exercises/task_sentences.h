// The words that the task sentences of the kinds share, as a pupil reads
// them in a school task (UTF-8). Each kind writes its own sentence with these.
#pragma once

#include <string>

#include "core/text_coding.h"
#include "exercises/exercise_request.h"

namespace radix {

// "дво" for 2, "шестнадцатер" for 16: the stem of the base's adjective.
std::string BaseStem(int base);
// "Переведите число 12.375 из десятичной системы счисления в двоичную."
std::string ConversionSentence(const std::string& number, int from, int to);
// An operation on the two drawn numbers: by way of decimal "Переведите числа
// A и B в ...ичную систему счисления и <by_decimal>.", or with choices.direct
// "<direct> ...ичные числа A и B.".
std::string ArithmeticSentence(const Choices& choices, const DrawnWords& drawn, const char* by_decimal,
                               const char* direct);
// "DOS (CP866)", "Windows-1251" or "КОИ-8R".
std::string TableWords(CodeTable table);

}  // namespace radix
