#include "core/page_width.h"

#include "core/periodic_fraction.h"
#include "core/text_sink.h"

namespace radix {

bool HoldsLongNumeral(std::string_view text) {
  int run = 0;
  for (char ch : text) {
    const bool digit = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z');
    const bool within = ch == '.' || ch == '(' || ch == ')';
    run = digit ? run + 1 : run > 0 && within ? run : 0;
    if (run > kMostPeriodicDigits) return true;
  }
  return false;
}

void WriteWithin(const std::string& head, const std::string& tail, TextSink& steps) {
  const std::string line = head + " " + tail;
  if (static_cast<int>(line.size()) <= kWidestLine || HoldsLongNumeral(line)) {
    steps.WriteLine(line);
    return;
  }
  steps.WriteLine(head);
  steps.WriteLine(tail);
}

void WriteEquality(const std::string& text, TextSink& steps) {
  const size_t equals = text.find(" = ");
  if (static_cast<int>(text.size()) <= kWidestLine || HoldsLongNumeral(text) || equals == std::string::npos) {
    steps.WriteLine(text);
    return;
  }
  steps.WriteLine(text.substr(0, equals + 2));
  steps.WriteLine(text.substr(equals + 1));
}

}  // namespace radix
