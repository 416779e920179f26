#include "core/answer_keeper.h"

#include "core/answer_line.h"

namespace radix {

void AnswerKeeper::Write(std::string_view text) {
  report_.Write(text);
  line_ += text;
}

void AnswerKeeper::WriteLine(std::string_view text) {
  report_.WriteLine(text);
  line_ += text;
  if (IsAnswerLine(line_)) answer_ = line_;
  line_.clear();
}

}  // namespace radix
