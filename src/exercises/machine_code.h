// The direct, inverse or complement code of a decimal number. In the menus the
// kind is chosen from a menu of its own before the report is taken.
#pragma once

#include <string_view>

#include "core/machine_codes.h"
#include "core/real.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"
#include "exercises/number_drawing.h"

namespace radix {

class TextSink;
struct Session;

struct MachineCodeRequest {
  BinaryCodeKind kind = BinaryCodeKind::kDirect;
  Real value;
  int precision = kDefaultPrecision;
};

// The kind of code as a word: direct, inverse or complement; another one throws BadInput.
BinaryCodeKind CodeKindArgument(std::string_view text);
// The menu "Какой код нужен?"; false when the user left it.
bool ChooseCodeKind(Session& session, Choices& choices);
MachineCodeRequest AskMachineCode(Session& session, const Choices& choices);
MachineCodeRequest ParseMachineCode(Arguments arguments, const Choices& choices);  // direct|inverse|complement DECIMAL
// The number of a task: a whole number other than 0 whose code fits 8 bits, mostly a negative one.
DrawnWords DrawMachineCode(RandomDraw& draw, const Choices& choices);
Solved Solve(const MachineCodeRequest& request, TextSink& report, TextSink& scratch);

// The answer form of a code of the kind: the direct code widens otherwise.
const AnswerForm& CodeAnswerForm(BinaryCodeKind kind);

extern const ExerciseKind kMachineCodeKind;

}  // namespace radix
