// The two operands of an addition or a multiplication, asked for and written
// into the report as the first lines of the worked solution.
#pragma once

#include <cstdint>
#include <string>

#include "core/real.h"

class TextFile;

struct Operands {
  std::string a;  // the numerals in the base
  std::string b;
  Real x = 0;  // by way of decimal: the decimal numbers typed
  Real y = 0;
};

// Direct: asks for two numbers in the base and writes "даны числа: a и b".
// Otherwise asks for two decimal numbers (refusing those too large for the
// conversion), writes them and converts each into the base with its worked
// steps appended to the report; a zero becomes "0" without steps. The open
// report is closed around the conversions and is open again on return.
Operands AskOperands(TextFile& report, uint8_t base, bool Direct);
