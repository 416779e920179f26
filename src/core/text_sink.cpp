#include "core/text_sink.h"

namespace radix {

void StringSink::WriteLine(std::string_view text) {
  pending_ += text;
  lines_.push_back(std::move(pending_));
  pending_.clear();
}

}  // namespace radix
