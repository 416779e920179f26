// The answer line of a solver that gives its result as a value of its own:
// every line passes on to the report, and the last one is kept.
#pragma once

#include <string>
#include <string_view>

#include "core/code_pages.h"
#include "core/text_sink.h"

namespace radix {

class LastLineSink final : public TextSink {
 public:
  explicit LastLineSink(TextSink& report) : report_(report) {}

  void Write(std::string_view text) override {
    report_.Write(text);
    pending_ += text;
  }
  void WriteLine(std::string_view text = {}) override {
    report_.WriteLine(text);
    last_ = pending_ + std::string(text);
    pending_.clear();
  }
  bool Discards() const override { return report_.Discards(); }

  const std::string& LastLine() const { return last_; }
  // The answer line's statement, after "Ответ: ": the result of a solver
  // whose statement is its result whole.
  std::string Statement() const {
    const std::string prefix = FileText("Ответ: ");
    return last_.starts_with(prefix) ? last_.substr(prefix.size()) : last_;
  }

 private:
  TextSink& report_;
  std::string pending_;
  std::string last_;
};

}  // namespace radix
