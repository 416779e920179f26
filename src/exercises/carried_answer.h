// The answer line of a page that a solver writes without giving it back: a
// sink that passes every line on and keeps the last one that begins with
// "Ответ:", a long answer carried over to further lines joined into one.
#pragma once

#include <string>
#include <string_view>

#include "core/text_sink.h"

namespace radix {

class CarriedAnswerSink final : public TextSink {
 public:
  explicit CarriedAnswerSink(TextSink& page) : page_(page) {}

  void Write(std::string_view text) override;
  void WriteLine(std::string_view text = {}) override;
  bool Discards() const override { return page_.Discards(); }

  // The answer line (file text), "" before one is written.
  const std::string& Line() const { return answer_; }

 private:
  TextSink& page_;
  std::string pending_;
  std::string answer_;
};

}  // namespace radix
