// A pupil's answers file marked against a variant of a test's key: lines
// "3. 1100.011" (or "3) ..."), one a task, blank ones skipped. A line that
// cannot be read is noted with its number and the others are still marked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/answer_key.h"

namespace radix {

struct PupilAnswers {
  std::map<int, std::string> by_task;  // the answer of each task number given
  std::vector<std::string> faults;     // "строка 4 не прочитана: ..."
};

// The answers of the text (UTF-8).
PupilAnswers ReadPupilAnswers(const std::string& text);

struct Marking {
  std::vector<bool> right;         // of each task
  std::vector<std::string> lines;  // the faults, then "k. верно" or "k. неверно: ..." for each task
  size_t RightCount() const;
};

// The answers against variant (from 1) of the key.
Marking MarkAnswers(const AnswerKey& key, int variant, const PupilAnswers& answers);

// UTF-8 text as it is (without a byte order mark), anything else as Windows-1251.
std::string AsUtf8(std::string text);

}  // namespace radix
