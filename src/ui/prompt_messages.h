// The refusals of the prompts (UTF-8), for the screen and for the command line alike.
#pragma once

namespace radix {

inline constexpr const char* kNotANumber = "ОШИБКА, введено не число";
inline constexpr const char* kNotADecimal = "ОШИБКА, введено не десятичное число";
inline constexpr const char* kBaseOutOfRange = "ОШИБКА, основание должно быть между 2 и 36";
inline constexpr const char* kTooManyPlaces = "ОШИБКА, после точки не больше 20 цифр";

}  // namespace radix
