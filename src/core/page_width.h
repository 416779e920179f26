// How wide a line of the worked steps may be: a notebook's and a screen's
// 80 columns, but for a line that holds a numeral longer than any line.
#pragma once

#include <string>
#include <string_view>

namespace radix {

class TextSink;

inline constexpr int kWidestLine = 80;

// Whether the text holds a numeral of more than 60 digits (its point and the
// brackets of its period not counted), which no line of 80 columns holds
// with its words.
bool HoldsLongNumeral(std::string_view text);

// "<head> <tail>" on one line when it fits in kWidestLine columns or holds a
// numeral too long for any line; otherwise the tail on a line of its own
// below the head.
void WriteWithin(const std::string& head, const std::string& tail, TextSink& steps);

// The text on a line of its own when it fits or holds a numeral too long for
// any line; otherwise broken after its first " = ", the rest beginning with
// "= ", and each part still too wide broken before its first sign of an
// operation ("12.5", "/ 0.25 =").
void WriteEquality(const std::string& text, TextSink& steps);

}  // namespace radix
