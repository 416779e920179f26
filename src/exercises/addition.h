// Addition in any base, directly or by way of decimal with a self-check.
#pragma once

#include "exercises/arithmetic_operands.h"
#include "exercises/outcome.h"

namespace radix {

class TextSink;
struct Session;

struct AdditionRequest {
  Operands operands;
};

AdditionRequest AskAddition(Session& session, const Choices& choices);
AdditionRequest ParseAddition(Arguments arguments, const Choices& choices);  // BASE A B
Outcome Solve(const AdditionRequest& request, TextSink& report, TextSink& scratch);

}  // namespace radix
