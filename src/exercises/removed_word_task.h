// The word struck out of a list: a fixed-width encoding, by how many bytes
// (with --bits, bits) the text became shorter, and the text, the rest of a
// task line: "Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма".
#pragma once

#include <cstdint>
#include <string>

#include "core/removed_word.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"

namespace radix {

class TextSink;
struct Session;

struct RemovedWordTaskRequest {
  TextEncoding encoding = TextEncoding::kUtf32;
  uint64_t shorter = 0;
  SizeUnit unit = SizeUnit::kBytes;
  std::u32string text;  // one word of the list has the length that the difference leaves
};

// By how many bytes the text became shorter, then the text, asked again
// until it comes to one word.
RemovedWordTaskRequest AskRemovedWordTask(Session& session, const Choices& choices);
RemovedWordTaskRequest ParseRemovedWordTask(Arguments arguments, const Choices& choices);  // ENCODING SHORTER TEXT
// A list of four to seven words of one school theme and the bytes that
// striking out one of them takes away; no other word of the list has its length.
DrawnWords DrawRemovedWordTask(RandomDraw& draw, const Choices& choices);
Solved Solve(const RemovedWordTaskRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kRemovedWordTaskKind;

}  // namespace radix
