// The answers of the exam's tasks that are lists of whole numbers: the
// digits found and the quotient ("x = 4; 8767"), and the bases of a number
// ("4, 68"), each with its words when there is none ("такой цифры нет",
// "такого основания нет") or every base above one works ("любое основание
// больше 3").
#pragma once

#include "exercises/answer.h"

namespace radix {

// A pupil's digits and quotient in their order, parted by blanks, commas,
// semicolons or "=", the letters x and y among them or not: "4 8767",
// "x=4; 8767"; "нет" when no digit works.
extern const AnswerForm kDigitsAnswer;
// A pupil's bases in any order, parted by blanks or commas; "нет" when there
// is none, and "больше 3" (or the answer's own words) when every base above 3 works.
extern const AnswerForm kBasesAnswer;

}  // namespace radix
