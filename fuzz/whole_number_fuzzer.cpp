// The whole-number reader against std::from_chars: an optional "+" or "-",
// then decimal digits or "$" and hexadecimal digits, the whole word, 64 bits.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/line_input.h"

using namespace radix;

namespace {

bool ReferenceWholeNumber(std::string_view word, long long& value) {
  bool negative = false;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  int base = 10;
  if (!word.empty() && word[0] == '$') {
    base = 16;
    word.remove_prefix(1);
  }
  // from_chars takes a "-" of its own; nothing else may stand before the digits.
  if (word.empty() || word[0] == '-' || word[0] == '+') return false;
  std::string text = (negative ? "-" : "") + std::string(word);
  std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view word(reinterpret_cast<const char*>(data), size);
  long long value = 0;
  long long expected = 0;
  bool accepted = ParseWholeNumber(word, value);
  bool expectedAccepted = ReferenceWholeNumber(word, expected);
  if (accepted != expectedAccepted || (accepted && value != expected)) {
    fprintf(stderr, "whole number read wrongly: accepted %d (expected %d), value %lld (expected %lld)\n", accepted,
            expectedAccepted, value, expected);
    abort();
  }
  return 0;
}
