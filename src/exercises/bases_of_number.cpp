#include "exercises/bases_of_number.h"

#include <string>

#include "exercises/exam_inputs.h"
#include "exercises/list_answers.h"
#include "ui/word_arguments.h"

namespace radix {

BasesRequest ParseBasesRequest(Arguments arguments, bool leading_zero) {
  BasesRequest request{WholeArgument("число", arguments[0], 0, kLargestRecordedNumber)};
  request.digits = ParseBaseDigits(arguments[1], leading_zero);
  if (!request.digits.refusal.empty()) RefuseArgument("цифры", arguments[1], request.digits.refusal);
  return request;
}

BasesRequest AskBasesRequest(Session& session, std::string_view digits_prompt, bool leading_zero) {
  BasesRequest request{AskWhole(session, "введите десятичное число: ", 0, kLargestRecordedNumber)};
  const std::string digits = AskChecked(
      session, digits_prompt, [&](const std::string& line) { return ParseBaseDigits(line, leading_zero).refusal; });
  request.digits = ParseBaseDigits(digits, leading_zero);
  return request;
}

Answer BasesAnswer(const UnknownBasesResult& result, const std::string& line) {
  std::string text;
  if (result.every_base_above) {
    text = "любое основание больше " + std::to_string(*result.every_base_above);
  } else if (result.bases.empty()) {
    text = "такого основания нет";
  } else {
    for (const long long base : result.bases) text += (text.empty() ? "" : ", ") + std::to_string(base);
  }
  return {&kBasesAnswer, 10, text, std::nullopt, line};
}

}  // namespace radix
