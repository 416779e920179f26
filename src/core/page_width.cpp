#include "core/page_width.h"

#include <algorithm>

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

namespace {

bool Fits(const std::string& text) { return static_cast<int>(text.size()) <= kWidestLine || HoldsLongNumeral(text); }

// The text whole when it fits; otherwise broken before its first sign of an
// operation, the rest beginning with that sign.
void WriteBrokenAtOperation(const std::string& text, TextSink& steps) {
  size_t sign = std::string::npos;
  for (const char* operation : {" + ", " - ", " * ", " / "}) sign = std::min(sign, text.find(operation));
  if (Fits(text) || sign == std::string::npos) {
    steps.WriteLine(text);
    return;
  }
  steps.WriteLine(text.substr(0, sign));
  steps.WriteLine(text.substr(sign + 1));
}

}  // namespace

void WriteEquality(const std::string& text, TextSink& steps) {
  const size_t equals = text.find(" = ");
  if (Fits(text) || equals == std::string::npos) {
    steps.WriteLine(text);
    return;
  }
  WriteBrokenAtOperation(text.substr(0, equals + 2), steps);
  WriteBrokenAtOperation(text.substr(equals + 1), steps);
}

}  // namespace radix
