// The direct, inverse and complement binary codes of a number.
#pragma once

#include "core/machine_codes.h"

// Asks which code is wanted and for a decimal number, converts the number to
// binary with its worked steps and writes the code into a new report.
void ConvertToMachineCode();
