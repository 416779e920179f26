#include "exercises/carried_answer.h"

#include "core/code_pages.h"

namespace radix {

void CarriedAnswerSink::Write(std::string_view text) {
  pending_ += text;
  page_.Write(text);
}

void CarriedAnswerSink::WriteLine(std::string_view text) {
  pending_ += text;
  page_.WriteLine(text);
  if (pending_.starts_with(FileText("Ответ:"))) {
    answer_ = pending_;
  } else if (!answer_.empty() && !pending_.empty()) {
    answer_ += " " + pending_;  // the answer carried over
  }
  pending_.clear();
}

}  // namespace radix
