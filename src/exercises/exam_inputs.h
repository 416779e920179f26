// The inputs that the exam's tasks share: whole numbers in a range, an
// expression given as the words of a task line, and the prompts that ask for
// a line until a check of it agrees.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "exercises/exercise_request.h"

namespace radix {

struct Session;

// A whole decimal number from low to high; a refused one throws BadInput naming it.
long long WholeArgument(std::string_view name, std::string_view text, long long low, long long high);
// The words joined by blanks: an expression that a task line splits at its blanks.
std::string JoinedWords(Arguments words);

// Why a typed line (UTF-8, blanks around it dropped) is refused; "" when it is good.
using LineCheck = std::function<std::string(const std::string& line)>;

// Writes the prompt (UTF-8) and reads lines until one holds more than blanks
// and the check agrees, each refusal shown as an error; gives the line
// (UTF-8, blanks around it dropped). Esc leaves the exercise.
std::string AskChecked(Session& session, std::string_view prompt, const LineCheck& check);
// A whole decimal number from low to high.
long long AskWhole(Session& session, std::string_view prompt, long long low, long long high);

}  // namespace radix
