// Binary to octal or hexadecimal and back, by groups of three or four bits:
// one number of the base that the exercise starts from.
#pragma once

#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"
#include "exercises/number_drawing.h"
#include "ui/input_rules.h"

namespace radix {

class TextSink;
struct Session;

struct BitGroupRequest {
  int group_base = 16;  // 8 or 16: the base that is not binary
  bool from_binary = true;
  TypedNumber number;  // of base 2 when from_binary, else of group_base
};

// Each asks or parses (NUMERAL) the number of its own direction and group base.
BitGroupRequest AskBinaryToOctal(Session& session, const Choices& choices);
BitGroupRequest AskBinaryToHex(Session& session, const Choices& choices);
BitGroupRequest AskOctalToBinary(Session& session, const Choices& choices);
BitGroupRequest AskHexToBinary(Session& session, const Choices& choices);
BitGroupRequest ParseBinaryToOctal(Arguments arguments, const Choices& choices);
BitGroupRequest ParseBinaryToHex(Arguments arguments, const Choices& choices);
BitGroupRequest ParseOctalToBinary(Arguments arguments, const Choices& choices);
BitGroupRequest ParseHexToBinary(Arguments arguments, const Choices& choices);
// The numeral of a task: two or three digits of the group base before the
// point, and one to four bits (one or two digits of the group base) after it.
DrawnWords DrawBinaryToOctal(RandomDraw& draw, const Choices& choices);
DrawnWords DrawBinaryToHex(RandomDraw& draw, const Choices& choices);
DrawnWords DrawOctalToBinary(RandomDraw& draw, const Choices& choices);
DrawnWords DrawHexToBinary(RandomDraw& draw, const Choices& choices);
Solved Solve(const BitGroupRequest& request, TextSink& report, TextSink& scratch);

// The four kinds, one for each direction and group base.
extern const ExerciseKind kBinaryToOctalKind;
extern const ExerciseKind kBinaryToHexKind;
extern const ExerciseKind kOctalToBinaryKind;
extern const ExerciseKind kHexToBinaryKind;

}  // namespace radix
