/*
 * Writes the steps that lead to the sign of a result, and reads a sign digit from the front of a
 * numeral.
 */
#include "core/result_sign.h"

#include "core/code_pages.h"

namespace radix {

void WriteDirectCodes(const std::string& code_a, const std::string& code_b, TextSink& steps) {
  steps.WriteLine(FileText("получим прямые коды чисел:"));
  steps.WriteLine();
  steps.WriteLine("[A] = " + code_a);
  steps.WriteLine("[B] = " + code_b);
  steps.WriteLine();
}

int WriteResultSign(int sign_a, int sign_b, TextSink& steps) {
  // 1 xor 1 = 0: two minuses give a plus.
  const int sign = sign_a ^ sign_b;
  steps.WriteLine(FileText("получим знак результата:"));
  steps.WriteLine();
  steps.WriteLine(std::to_string(sign_a) + " xor " + std::to_string(sign_b) + " = " + std::to_string(sign));
  return sign;
}

// The emptiness test comes first, so an empty numeral counts as positive.
int SignDigit(const std::string& numeral) { return !numeral.empty() && numeral[0] == '-' ? 1 : 0; }

}  // namespace radix
