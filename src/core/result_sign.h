// The sign of a product or a quotient, found as the pupil finds it: the sign
// digits of the operands (0 for plus, 1 for minus) joined by xor.
#pragma once

#include <string>

#include "core/text_sink.h"

namespace radix {

// "получим прямые коды чисел:", an empty line, [A] = code_a, [B] = code_b and
// an empty line.
void WriteDirectCodes(const std::string& code_a, const std::string& code_b, TextSink& steps);

// "получим знак результата:", an empty line and "sa xor sb = s"; gives s.
int WriteResultSign(int sign_a, int sign_b, TextSink& steps);

// The sign digit of a signed numeral: 1 with a "-" in front, 0 without.
int SignDigit(const std::string& numeral);

}  // namespace radix
