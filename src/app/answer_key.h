// The answer key of a generated test, ключ.txt: the seed, the precision and
// the kinds of task, then for each variant a line "Вариант 01" and a line
// "k. R" for each task k, R the result that its report's answer line states.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/real.h"

namespace radix {

struct AnswerKey {
  std::string seed;
  int precision = kDefaultPrecision;
  std::vector<std::string> kinds;                 // the names of the kinds, as given
  std::vector<std::vector<std::string>> results;  // of each variant, of each task (UTF-8)
};

// The variant's number as the files name it: "01" to "99".
std::string VariantNumber(int variant);

// The key's lines (UTF-8).
std::vector<std::string> KeyLines(const AnswerKey& key);
// The key from its text (UTF-8); one that is not a key throws BadInput.
AnswerKey ReadKey(std::string_view text);

}  // namespace radix
