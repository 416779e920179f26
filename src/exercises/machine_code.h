// The direct, inverse or complement code of a decimal number. In the menus the
// kind is chosen from a menu of its own before the report is taken.
#pragma once

#include "core/machine_codes.h"
#include "core/real.h"
#include "exercises/exercise_request.h"
#include "exercises/outcome.h"

namespace radix {

class TextSink;
struct Session;

struct MachineCodeRequest {
  BinaryCodeKind kind = BinaryCodeKind::kDirect;
  Real value;
  int precision = 3;
};

// The menu "Какой код нужен?"; false when the user left it.
bool ChooseCodeKind(Session& session, Choices& choices);
MachineCodeRequest AskMachineCode(Session& session, const Choices& choices);
MachineCodeRequest ParseMachineCode(Arguments arguments, const Choices& choices);  // direct|inverse|complement DECIMAL
Outcome Solve(const MachineCodeRequest& request, TextSink& report, TextSink& scratch);

}  // namespace radix
