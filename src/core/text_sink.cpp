#include "core/text_sink.h"

namespace radix {

// The line is copied out at its length; the pending one keeps its room for the next.
void StringSink::WriteLine(std::string_view text) {
  pending_ += text;
  lines_.emplace_back(pending_);
  pending_.clear();
}

}  // namespace radix
