// The direct, inverse and complement binary codes of a number.
#pragma once

#include <cstdint>
#include <string>

enum BinaryCodeKind : uint8_t {
  DirectCode = 0,
  ComplementCode = 1,
  InverseCode = 2,
};

// The code of a binary numeral (an optional "-", digits, at most one "."):
// the sign digit and a point ("0." or "1."), then the digits of the magnitude
// with the numeral's own point where it was, as in 1.010.11.
std::string MakeBinaryCode(const std::string& numeral, BinaryCodeKind kind);

// Asks which code is wanted and for a decimal number, converts the number to
// binary with its worked steps and writes the code into a new report.
void ConvertToMachineCode();
