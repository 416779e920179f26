#include "exercises/list_answers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace radix {

namespace {

// The numbers of an answer in their order and what its words say.
struct ListReading {
  std::vector<std::string> numbers;  // decimal, without leading zeros
  bool says_none = false;            // "нет"
  bool says_above = false;           // "больше", ">"
};

std::string WithoutLeadingZeros(const std::string& digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

ListReading ReadList(std::string_view text) {
  ListReading reading;
  std::string token;
  const auto take = [&] {
    if (token.empty()) return;
    if (token.find_first_not_of("0123456789") == std::string::npos) {
      reading.numbers.push_back(WithoutLeadingZeros(token));
    } else if (token == "нет" || token == "Нет" || token == "НЕТ") {
      reading.says_none = true;
    } else if (token == "больше" || token == "Больше" || token == ">") {
      reading.says_above = true;
    }
    token.clear();
  };
  for (const char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == ',' || ch == ';' || ch == '=') {
      take();
    } else {
      token += ch;
    }
  }
  take();
  return reading;
}

// Where the lists first differ, from 1; 0 when they are the same.
int FirstDifference(const std::vector<std::string>& stated, const std::vector<std::string>& answer) {
  const auto [s, a] = std::mismatch(stated.begin(), stated.end(), answer.begin(), answer.end());
  if (s == stated.end() && a == answer.end()) return 0;
  return static_cast<int>(s - stated.begin()) + 1;
}

// A wrong answer whose place-th item differs ("не то 2-е число").
AnswerVerdict WrongAt(int place, const char* item) {
  return {AnswerMatch::kWrong, "не то " + std::to_string(place) + "-е " + item};
}

AnswerVerdict CompareLists(const ListReading& stated, const ListReading& answer, const char* item) {
  if (answer.numbers.empty() && !answer.says_none && !answer.says_above) return {AnswerMatch::kUnreadable, ""};
  if (stated.says_none) {
    if (answer.says_none && answer.numbers.empty()) return {AnswerMatch::kRight, ""};
    return WrongAt(1, item);
  }
  if (answer.says_none || stated.says_above != answer.says_above) return WrongAt(1, item);
  const int difference = FirstDifference(stated.numbers, answer.numbers);
  if (difference == 0) return {AnswerMatch::kRight, ""};
  return WrongAt(difference, item);
}

AnswerVerdict CompareDigits(std::string_view stated, std::string_view answer, int, int, bool) {
  return CompareLists(ReadList(stated), ReadList(answer), "число");
}

AnswerVerdict CompareBases(std::string_view stated, std::string_view answer, int, int, bool) {
  ListReading pupil = ReadList(answer);
  std::sort(pupil.numbers.begin(), pupil.numbers.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return CompareLists(ReadList(stated), pupil, "основание");
}

}  // namespace

const AnswerForm kDigitsAnswer{CompareDigits, "это не цифры и частное", false};
const AnswerForm kBasesAnswer{CompareBases, "это не основания", false};

}  // namespace radix
