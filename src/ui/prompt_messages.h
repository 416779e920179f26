// The refusals of the prompts (UTF-8), for the screen and for the command line alike.
#pragma once

inline constexpr const char* kNotANumber = "ОШИБКА, введено не число";
inline constexpr const char* kNotADecimal = "ОШИБКА, введено не десятичное число";
inline constexpr const char* kBaseOutOfRange = "ОШИБКА, основание должно быть между 2 и 16";
inline constexpr const char* kTooLargeForLadder = "ОШИБКА, число слишком велико, по модулю оно должно быть меньше 2^63";
