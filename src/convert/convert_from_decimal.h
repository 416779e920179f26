// Decimal to any base: the division ladder and the fraction by repeated multiplication.
#pragma once

#include <cstdint>
#include <string>

#include "common/real.h"

// Base 0 and a zero Value make an interactive run (prompts, a report of its
// own, the closing message); otherwise a sub-step that appends its steps to the
// current report (ToReport true, the caller having closed it) or to the scratch file.
void ConvertFromDecimal(uint8_t Base, Real Value, std::string& Digits, bool ToReport);
