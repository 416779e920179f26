/*
 * Takes numerals apart and puts them in written form as plain text, with no arithmetic, so letters
 * used as digits pass through like the rest. NormalNumeral sets the sign aside with TakeSign,
 * trims the magnitude and puts the sign back last. The writers send runs of one character to a
 * TextSink.
 */
#include "core/numeral.h"

#include <algorithm>
#include <array>

#include "core/text_sink.h"

namespace radix {

bool TakeSign(std::string& numeral) {
  if (numeral.empty() || numeral[0] != '-') return false;
  numeral.erase(0, 1);
  return true;
}

std::string WithoutSign(std::string numeral) {
  TakeSign(numeral);
  return numeral;
}

std::size_t IntegerLength(std::string_view numeral) { return std::min(numeral.find('.'), numeral.size()); }

std::size_t FractionLength(std::string_view numeral) {
  const std::size_t point = numeral.find('.');
  return point == std::string_view::npos ? 0 : numeral.size() - point - 1;
}

std::string NormalNumeral(std::string_view numeral) {
  std::string magnitude(numeral);
  const bool negative = TakeSign(magnitude);
  if (magnitude.find('.') != std::string::npos) {
    // A point is present, so the search stops there at the latest: "15.00" becomes "15." and then
    // "15".
    magnitude.erase(magnitude.find_last_not_of('0') + 1);
    if (magnitude.back() == '.') magnitude.pop_back();
  }
  const std::size_t first = std::min(magnitude.find_first_not_of('0'), magnitude.size());
  magnitude.erase(0, first);
  if (magnitude.empty() || magnitude[0] == '.') magnitude.insert(0, "0");
  // Zero is recognised only after the trimming, so "-0.00" loses its sign too.
  if (magnitude == "0") return magnitude;
  return negative ? "-" + magnitude : magnitude;
}

// A run goes out in parts of a buffer on the stack: a ladder's blanks may be
// more than a thousand.
void WriteRepeated(TextSink& sink, int count, char ch) {
  std::array<char, 256> run;
  const int part = std::min(count, static_cast<int>(run.size()));
  if (part <= 0) return;
  std::fill_n(run.data(), part, ch);
  // A count of 600 goes out as 256, 256 and 88.
  for (; count > 0; count -= part) sink.Write(std::string_view(run.data(), std::min(count, part)));
}

void WriteBlanks(TextSink& sink, int count) { WriteRepeated(sink, count, ' '); }

}  // namespace radix
