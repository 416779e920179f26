#include "exercises/numbers_across_bases.h"

#include <iterator>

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

std::string WrittenInBase(int base, long long value) { return std::to_string(base) + ":" + WholeNumeral(base, value); }

std::string DrawnForPlace(RandomDraw& draw, size_t place) {
  struct Written {
    int base;
    int digits;
  };
  constexpr Written kByTurns[] = {{2, 8}, {8, 3}, {16, 3}};
  const Written written = kByTurns[place % std::size(kByTurns)];
  return std::to_string(written.base) + ":" + DrawNumeral(draw, written.base, written.digits, 0);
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
