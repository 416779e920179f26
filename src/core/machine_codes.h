// The direct, inverse and complement binary codes of a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/real.h"

namespace radix {

class TextSink;

enum class BinaryCodeKind { kDirect, kComplement, kInverse };

// The code of a binary numeral (an optional "-", digits, at most one "."):
// the sign digit and a point ("0." or "1."), then the digits of the magnitude
// with the numeral's own point where it was, as in 1.010.11.
std::string MakeBinaryCode(std::string_view numeral, BinaryCodeKind kind);

// The code of the value (FitsLadder must hold): its conversion to binary with
// the worked steps (none for zero, whose numeral is "0"), an empty line and
// "получили код: <code>". Gives the code.
std::string MachineCode(BinaryCodeKind kind, const Real& value, int precision, TextSink& steps);

// The report of the exercise: "дано число: <value>" and the steps above.
void SolveMachineCode(BinaryCodeKind kind, const Real& value, int precision, TextSink& report);

}  // namespace radix
