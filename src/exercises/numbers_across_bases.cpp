#include "exercises/numbers_across_bases.h"

#include "exercises/number_drawing.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

NumberInBase NumberInBaseArgument(std::string_view name, std::string_view word) {
  const size_t colon = word.find(':');
  if (colon == std::string_view::npos) RefuseArgument(name, word, "нужно ОСНОВАНИЕ:ЧИСЛО, например 16:1A");
  const int base = BaseArgument(std::string(name) + ", основание", word.substr(0, colon));
  return {base, NumeralArgument(name, word.substr(colon + 1), base).numeral};
}

std::vector<NumberInBase> NumbersInBasesArguments(Arguments words) {
  std::vector<NumberInBase> numbers;
  for (const std::string& word : words) {
    numbers.push_back(NumberInBaseArgument("число " + std::to_string(numbers.size() + 1), word));
  }
  return numbers;
}

int AskHowManyNumbers(Session& session) {
  return static_cast<int>(AskWholeNumber(session, "Сколько чисел? (2-10): ", kFewestNumbers, kMostNumbers,
                                         "ОШИБКА, чисел должно быть от 2 до 10"));
}

std::vector<NumberInBase> AskNumbersInBases(Session& session, int count) {
  std::vector<NumberInBase> numbers;
  for (int i = 0; i < count; ++i) {
    const int base = AskBase(session);
    numbers.push_back({base, AskNumber(session, Ordinal::kAny, base).numeral});
  }
  return numbers;
}

std::string WrittenInExamBase(RandomDraw& draw, long long value) {
  constexpr int kExamBases[] = {2, 8, 16};
  const int base = draw.Pick(std::span<const int>(kExamBases));
  return std::to_string(base) + ":" + WholeNumeral(base, value);
}

std::string NumberInBaseWords(std::string_view word) {
  const size_t colon = word.find(':');
  return std::string(word.substr(colon + 1)) + " (" + std::string(word.substr(0, colon)) + ")";
}

std::string ListOfNumbersWords(const std::vector<std::string>& words) {
  std::string list;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? " и " : ", ";
    list += NumberInBaseWords(words[i]);
  }
  return list;
}

}  // namespace radix
