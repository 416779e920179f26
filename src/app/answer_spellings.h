// The spellings of a key's answer that a quiz takes as right, a finite list
// for a question that compares words: the key's form with a point and with
// a comma; of a fraction that does not end, also its digits cut and rounded
// at the task's precision; of a code, the sign-point form and the task's cell.
#pragma once

#include <string>
#include <vector>

#include "exercises/answer.h"

namespace radix {

// The spellings of the answer, each once, the key's own first; with
// period_asked (the sentence asked for the period) no cut or rounded ones.
std::vector<std::string> AcceptedSpellings(const Answer& answer, int precision, bool period_asked = false);

}  // namespace radix
