// Multiplication in any base, directly or by way of decimal with a self-check.
#pragma once

#include "exercises/arithmetic_operands.h"
#include "exercises/outcome.h"

namespace radix {

class TextSink;
struct Session;

struct MultiplicationRequest {
  Operands operands;
};

MultiplicationRequest AskMultiplication(Session& session, const Choices& choices);
MultiplicationRequest ParseMultiplication(Arguments arguments, const Choices& choices);  // BASE A B
Outcome Solve(const MultiplicationRequest& request, TextSink& report, TextSink& scratch);

}  // namespace radix
