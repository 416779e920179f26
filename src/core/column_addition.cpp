#include "core/column_addition.h"

#include <algorithm>

#include "core/code_pages.h"
#include "core/digit_strings.h"
#include "core/numeral.h"

namespace radix {

std::string AddInColumn(int base, const std::string& a, const std::string& b, TextSink& steps) {
  steps.WriteLine(FileText("сложим числа:"));
  steps.WriteLine();
  const int width = static_cast<int>(std::max(a.size(), b.size())) + 2;
  const std::string sum = AddDigitStrings(static_cast<uint8_t>(base), a, b);
  for (const std::string* line : {&a, &b}) {
    WriteRepeated(steps, width - static_cast<int>(line->size()), ' ');
    steps.WriteLine(*line);
  }
  WriteRepeated(steps, width, '-');
  steps.WriteLine();
  WriteRepeated(steps, width - static_cast<int>(sum.size()), ' ');
  steps.WriteLine(sum);
  return sum;
}

}  // namespace radix
