// The answer line of a report as it is written, for the closing screen.
#pragma once

#include <string>
#include <string_view>

#include "core/text_sink.h"

namespace radix {

// Passes every line on to the report and keeps the last answer line among
// them ("Ответ: …", file text); "" while there is none.
class AnswerKeeper final : public TextSink {
 public:
  explicit AnswerKeeper(TextSink& report) : report_(report) {}

  void Write(std::string_view text) override;
  void WriteLine(std::string_view text = {}) override;

  const std::string& Answer() const { return answer_; }

 private:
  TextSink& report_;
  std::string line_;  // the line being written
  std::string answer_;
};

}  // namespace radix
