// The answer of a solved exercise as a value: the form of its result, the
// base of its numerals, the result as the report's answer line states it,
// the exact value of a number where the exercise knows it, and the answer
// line itself. The closing screen shows the line, the key of a test writes
// the result, and radix check compares a pupil's answer with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/answer_comparison.h"
#include "core/answer_line.h"
#include "core/real.h"

namespace radix {

// How a form of result is compared with a pupil's answer and how a verdict
// speaks of it (UTF-8).
struct AnswerForm {
  AnswerVerdict (*compare)(std::string_view stated, std::string_view answer, int base, int precision,
                           bool period_asked);
  const char* not_readable;  // "это не число", after which the base's words follow when in_base
  bool in_base;
};

extern const AnswerForm kNumberAnswer;      // a numeral of the base
extern const AnswerForm kCodeAnswer;        // an inverse or complement code, and that of the cell for a whole number
extern const AnswerForm kDirectCodeAnswer;  // a direct code: widened with zeros after its sign
extern const AnswerForm kCodesAnswer;       // the codes of a text, numerals of the base
extern const AnswerForm kTextAnswer;        // a decoded text
extern const AnswerForm kSizeAnswer;  // a text's size, "21 байт = 168 бит": answered with or without its unit
extern const AnswerForm kWordAnswer;  // a word, answered in any letter case

struct Answer {
  const AnswerForm* form = &kNumberAnswer;
  int base = 10;
  std::string result;         // as the answer line states it (UTF-8): "1100.0(0011)", "0.000110011..."
  std::optional<Real> exact;  // a number's exact value, right too where the line could only come near it
  std::string line;           // the answer line (file text); empty when the report has none
};

// The answer of the form and base from what the core's solver wrote.
Answer AnswerOf(const AnswerForm& form, int base, const WrittenAnswer& written,
                std::optional<Real> exact = std::nullopt);

// How a pupil's answer compares with the stated result (its exact value
// counting as right too, when given); period_asked when the task's sentence
// asked for the period of a fraction that does not end.
AnswerVerdict Judge(const Answer& answer, std::string_view pupil, int precision, bool period_asked = false);
// "верно", or "неверно: <why>" of a readable answer (core/answer_comparison.h).
std::string VerdictText(const AnswerVerdict& verdict);
// "ответ «X»: это не число в двоичной системе".
std::string UnreadableText(const Answer& answer, std::string_view pupil);

}  // namespace radix
