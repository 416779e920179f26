// What the exam's tasks on numbers in different bases share (the sum, the
// comparison, the count between): a number written as BASE:NUMERAL on the
// command line, asked as a base and a numeral in the menus, and drawn as a
// two- to four-digit decimal value written in a base of the exam.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/numbers_in_bases.h"
#include "core/random_draw.h"
#include "exercises/exercise_request.h"

namespace radix {

struct Session;

inline constexpr int kFewestNumbers = 2;
inline constexpr int kMostNumbers = 10;

// "2:10111101": the base, a colon and a numeral of the base; name is the
// argument's name in a refusal ("число 1").
NumberInBase NumberInBaseArgument(std::string_view name, std::string_view word);
// The words from the first on, each a number BASE:NUMERAL ("число 1", "число 2"...).
std::vector<NumberInBase> NumbersInBasesArguments(Arguments words);
// "Сколько чисел? (2-10): ", asked until the answer is a whole number in range.
int AskHowManyNumbers(Session& session);
// For each number its base, then its numeral ("введите двоичное число: ").
std::vector<NumberInBase> AskNumbersInBases(Session& session, int count);
// The word of a task: the whole number written in one of the exam's bases
// (2, 8, 16), drawn, as "16:1A".
std::string WrittenInExamBase(RandomDraw& draw, long long value);
// The same number as a task sentence writes it: "1A (16)".
std::string NumberInBaseWords(std::string_view word);
// The words of the numbers joined as a sentence lists them: "A, B и C".
std::string ListOfNumbersWords(const std::vector<std::string>& words);

}  // namespace radix
