// The refusals of the prompts (UTF-8), for the screen and for the command line alike.
#pragma once

namespace radix {

inline constexpr const char* kNotANumber = "ОШИБКА, введено не число";
inline constexpr const char* kNotADecimal = "ОШИБКА, введено не десятичное число";
inline constexpr const char* kBaseOutOfRange = "ОШИБКА, основание должно быть между 2 и 16";
inline constexpr const char* kTooLargeForLadder = "ОШИБКА, число слишком велико, по модулю оно должно быть меньше 2^63";
// The pairs that the divisions ask again for.
inline constexpr const char* kDividendLargerThanDivisor = "ОШИБКА, делимое не должно быть больше делителя по модулю";
inline constexpr const char* kScaledDivisorTooLarge =
    "ОШИБКА, делимое слишком велико: делитель после масштабирования больше 2^63";
inline constexpr const char* kQuotientTooLarge =
    "ОШИБКА, частное слишком велико, по модулю оно должно быть меньше 2^63";

}  // namespace radix
