// The ending of an operation done in the base by way of decimal.
#pragma once

#include <string>

#include "core/self_check.h"

class TextFile;

// What was typed and the numerals of the operands in the base.
struct ByWayOfDecimal {
  ArithmeticOperation operation;
  DecimalOperands given;
  std::string a;
  std::string b;
};

// After the result line: the result converted back to decimal with its steps
// in the report, the comparison lines, then the closing message or, when the
// work in the base went wrong, the mismatch lines and message. The report is
// closed around the conversion and is open again on return.
void CheckAgainstDecimal(TextFile& report, int base, const ByWayOfDecimal& done, const std::string& result);
