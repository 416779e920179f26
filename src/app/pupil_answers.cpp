#include "app/pupil_answers.h"

#include <algorithm>

#include "core/code_pages.h"
#include "exercises/task_kinds.h"

namespace radix {

namespace {

// The fault of a line that is not "k. answer", or "" for none.
std::string ReadLine(const std::string& line, std::map<int, std::string>& answers) {
  const size_t first = line.find_first_not_of(" \t");
  const size_t mark = line.find_first_of(".)", first);
  const std::string number = line.substr(first, mark == std::string::npos ? 0 : mark - first);
  const bool numbered =
      !number.empty() && number.size() <= 2 && number.find_first_not_of("0123456789") == std::string::npos;
  if (!numbered) return "нужен номер задания и ответ, как «3. 1100.011»";
  if (!answers.emplace(std::stoi(number), line.substr(mark + 1)).second) {
    return "ответ на задание " + number + " уже был";
  }
  return "";
}

}  // namespace

PupilAnswers ReadPupilAnswers(const std::string& text) {
  PupilAnswers answers;
  size_t line_number = 0;
  for (size_t start = 0; start < text.size(); ++line_number) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const std::string fault = ReadLine(line, answers.by_task);
    if (!fault.empty())
      answers.faults.push_back("строка " + std::to_string(line_number + 1) + " не прочитана: " + fault);
  }
  return answers;
}

size_t Marking::RightCount() const { return static_cast<size_t>(std::count(right.begin(), right.end(), true)); }

Marking MarkAnswers(const AnswerKey& key, int variant, const PupilAnswers& answers) {
  const std::vector<std::string>& stated = key.results[static_cast<size_t>(variant - 1)];
  Marking marking{{}, answers.faults};
  for (size_t k = 0; k < stated.size(); ++k) {
    const TaskKind kind = ParseTaskKind(key.kinds[k], key.precision);
    const Answer answer = KeyAnswer(kind, stated[k]);
    const auto pupil = answers.by_task.find(static_cast<int>(k + 1));
    std::string verdict_text = "неверно: нет ответа";
    bool right = false;
    if (pupil != answers.by_task.end()) {
      const AnswerVerdict verdict = Judge(answer, pupil->second, key.precision, AsksForPeriod(kind, stated[k]));
      right = verdict.match == AnswerMatch::kRight;
      verdict_text = verdict.match == AnswerMatch::kUnreadable ? "неверно: " + UnreadableText(answer, pupil->second)
                                                               : VerdictText(verdict);
    }
    marking.right.push_back(right);
    marking.lines.push_back(std::to_string(k + 1) + ". " + verdict_text);
  }
  return marking;
}

std::string AsUtf8(std::string text) {
  if (text.starts_with("\xEF\xBB\xBF")) return text.substr(3);
  std::string again;
  for (size_t at = 0; at < text.size();) again += EncodeUtf8(DecodeUtf8(text, at));
  return again == text ? text : WindowsToUtf8(text);
}

}  // namespace radix
