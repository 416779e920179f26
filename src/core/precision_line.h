// The line that says at what precision the work is done: "считаем с
// точностью до 3 знаков после точки". A report says it once, before the
// first rows that the precision cuts: a conversion or a corner stopped at
// the digit limit, or rows rounded to the precision's places.
#pragma once

#include <string>

namespace radix {

class TextSink;

// The line, its word agreeing with the number: "до 1 знака", "до 2 знаков",
// "до 11 знаков", "до 21 знака".
std::string PrecisionLine(int precision);

// Writes the line unless the steps have said it already.
void StatePrecisionOnce(int precision, TextSink& steps);

}  // namespace radix
