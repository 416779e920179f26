#include "core/text_sink.h"

namespace radix {

// The line is copied out at its length; the pending one keeps its room for
// the next. A line written whole is copied once, straight from the text.
void StringSink::WriteLine(std::string_view text) {
  if (pending_.empty()) {
    lines_.emplace_back(text);
    return;
  }
  pending_ += text;
  lines_.emplace_back(pending_);
  pending_.clear();
}

void JoinedLinesSink::WriteLine(std::string_view text) {
  text_ += text;
  text_ += line_end_;
  ended_ = text_.size();
}

}  // namespace radix
