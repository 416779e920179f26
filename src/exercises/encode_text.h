// Text to codes by the DOS or the Windows table: the base of the codes, then
// the characters, one a key, until Enter. A key is a character of the DOS
// table; one that the Windows table lacks is refused and the text is asked
// again. The report is written after the last key.
#pragma once

#include <string>

#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"
#include "exercises/number_drawing.h"

namespace radix {

class TextSink;
struct Session;

struct EncodingRequest {
  CodeTable table = CodeTable::kDos;
  int base = 16;
  std::u32string text;  // every character has a code in the table
  int precision = kDefaultPrecision;
};

EncodingRequest AskEncoding(Session& session, const Choices& choices);
EncodingRequest ParseEncoding(Arguments arguments, const Choices& choices);  // dos|windows BASE TEXT
// The text of a task: a word or a short phrase of the list.
DrawnWords DrawEncoding(RandomDraw& draw, const Choices& choices);
Solved Solve(const EncodingRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kEncodingKind;

}  // namespace radix
