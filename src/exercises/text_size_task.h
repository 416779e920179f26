// The size of a text in an encoding: the encoding (cp1251, cp866, koi8-r,
// utf-8, utf-16, utf-32 or a width of 8, 16 or 32 bits a character) and the
// text, the rest of a task line.
#pragma once

#include <string>

#include "core/text_size.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"

namespace radix {

class TextSink;
struct Session;

struct TextSizeTaskRequest {
  TextEncoding encoding = TextEncoding::kUtf8;
  std::u32string text;  // the encoding codes every character
};

// The typed text, asked again while the encoding lacks one of its characters.
TextSizeTaskRequest AskTextSizeTask(Session& session, const Choices& choices);
TextSizeTaskRequest ParseTextSizeTask(Arguments arguments, const Choices& choices);  // ENCODING TEXT
// A word or a short phrase of the list.
DrawnWords DrawTextSizeTask(RandomDraw& draw, const Choices& choices);
Solved Solve(const TextSizeTaskRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kTextSizeTaskKind;

}  // namespace radix
