// What the kinds of the unknown bases share: the request (a decimal number
// and digits of an unknown base), its arguments and prompts, and the answer
// as a list of bases.
#pragma once

#include <string_view>

#include "core/unknown_bases.h"
#include "exercises/answer.h"
#include "exercises/exercise_request.h"

namespace radix {

struct Session;

struct BasesRequest {
  long long number = 0;
  BaseDigitsVerdict digits = {};
};

// NUMBER DIGITS; leading_zero as ParseBaseDigits takes it.
BasesRequest ParseBasesRequest(Arguments arguments, bool leading_zero);
BasesRequest AskBasesRequest(Session& session, std::string_view digits_prompt, bool leading_zero);
// The answer of the bases found, its line the page's answer line.
Answer BasesAnswer(const UnknownBasesResult& result, const std::string& line);

}  // namespace radix
