// How a pupil's answers to the exam's text tasks compare with the stated
// result: a size with or without its unit, a word in any letter case.
#pragma once

#include <string_view>

#include "core/answer_comparison.h"

namespace radix {

// stated is "21 байт = 168 бит" (UTF-8). The answer is a whole number alone
// (bytes) or with its unit: "21", "21 байт", "21 байта", "168 бит", "168 битов".
AnswerVerdict CompareSize(std::string_view stated, std::string_view answer);
// UTF-8 words, character by character in any letter case (Russian and
// Latin), the blanks around them dropped.
AnswerVerdict CompareWord(std::string_view stated, std::string_view answer);

}  // namespace radix
