// Any base to decimal: the numeral expanded in powers of its base.
#pragma once

#include <cstdint>
#include <string>

#include "common/real.h"

// Base 0 and an empty Number make an interactive run (prompts, a report of its
// own, the closing message); otherwise a sub-step that appends its steps to the
// current report (ToReport true, the caller having closed it) or to the scratch file.
void ConvertToDecimal(uint8_t Base, std::string Number, Real& Value, bool ToReport);
