// Codes to text by the DOS or the Windows table: the base of the codes, then
// the codes, one a line, up to the first one that rounds to zero; a code past
// 255 (or below 0) has no character and is refused.
#pragma once

#include <string>
#include <vector>

#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"
#include "exercises/number_drawing.h"

namespace radix {

class TextSink;
struct Session;

struct DecodingRequest {
  CodeTable table = CodeTable::kDos;
  int base = 16;
  std::vector<std::string> codes;  // numerals of the base; the last one may be the zero that ends the list
  int precision = kDefaultPrecision;
};

DecodingRequest AskDecoding(Session& session, const Choices& choices);
DecodingRequest ParseDecoding(Arguments arguments, const Choices& choices);  // dos|windows BASE CODE...
// The codes of a task: those of a word or a short phrase of the list, in the base.
DrawnWords DrawDecoding(RandomDraw& draw, const Choices& choices);
Solved Solve(const DecodingRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kDecodingKind;

}  // namespace radix
