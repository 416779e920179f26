// A count with its noun in the form that Russian gives it after the number:
// 1 знак, 2 знака, 5 знаков, 11 знаков, 21 знак, 22 знака, 261 знак.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

// The noun after 1 (and 21, 101 ...), after 2 to 4 (22, 1002 ...) and after
// the rest (5 to 20, 25, 111 ...). UTF-8.
struct NounForms {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

inline constexpr NounForms kSignsNoun{"знак", "знака", "знаков"};
inline constexpr NounForms kBytesNoun{"байт", "байта", "байт"};
inline constexpr NounForms kBitsNoun{"бит", "бита", "бит"};
inline constexpr NounForms kCharactersNoun{"символ", "символа", "символов"};
inline constexpr NounForms kLinesNoun{"строка", "строки", "строк"};
inline constexpr NounForms kTasksNoun{"задание", "задания", "заданий"};
inline constexpr NounForms kVariantsNoun{"вариант", "варианта", "вариантов"};

// The form of the noun after count.
std::string_view NounAfter(uint64_t count, const NounForms& noun);
// The count and the noun: "261 знак".
std::string CountedNoun(uint64_t count, const NounForms& noun);
// The same as file text (CP1251), for a report's lines.
std::string CountedNounForFile(uint64_t count, const NounForms& noun);

}  // namespace radix
