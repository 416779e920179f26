// The direct, inverse and complement binary codes of a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/answer_line.h"
#include "core/real.h"

namespace radix {

class TextSink;

enum class BinaryCodeKind { kDirect, kComplement, kInverse };

// The code of a binary numeral (an optional "-", digits, at most one "."):
// the sign digit and a point ("0." or "1."), then the digits of the magnitude
// with the numeral's own point where it was, as in 1.010.11.
std::string MakeBinaryCode(std::string_view numeral, BinaryCodeKind kind);

// The code of a whole number in a cell of cell_bits bits (8, 16 or 32), as the
// machine holds it: 11010011 for the complement code of -45 in 8 bits.
std::string CellCode(BinaryCodeKind kind, const BigInt& value, int cell_bits);
// The smallest of the 8, 16 and 32 bit cells that holds the whole number in
// the code (-128 in 8 bits only in the complement code); 0 for a fraction or
// a number beyond 32 bits.
int SmallestCell(BinaryCodeKind kind, const Real& value);

// The report of the exercise: "дано число: <value>" (in normal form, every
// digit: "дано число: -5.25"), its conversion to binary with the worked steps
// (none for zero), an empty line, "получили код: <code>", an empty line and
// the answer, which names the code and, for a whole number that fits one,
// gives it in its cell.
WrittenAnswer SolveMachineCode(BinaryCodeKind kind, const Real& value, int precision, TextSink& report);

}  // namespace radix
