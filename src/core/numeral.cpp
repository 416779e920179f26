#include "core/numeral.h"

#include <algorithm>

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
    magnitude.erase(magnitude.find_last_not_of('0') + 1);
    if (magnitude.back() == '.') magnitude.pop_back();
  }
  const std::size_t first = std::min(magnitude.find_first_not_of('0'), magnitude.size());
  magnitude.erase(0, first);
  if (magnitude.empty() || magnitude[0] == '.') magnitude.insert(0, "0");
  if (magnitude == "0") return magnitude;
  return negative ? "-" + magnitude : magnitude;
}

void WriteRepeated(TextSink& sink, int count, char ch) {
  if (count > 0) sink.Write(std::string(count, ch));
}

void WriteBlanks(TextSink& sink, int count) { WriteRepeated(sink, count, ' '); }

}  // namespace radix
