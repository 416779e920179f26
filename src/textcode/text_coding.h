// Text to character codes in any base and codes back to text, by the DOS or the Windows table.
#pragma once

#include <cstdint>

#include "core/text_coding.h"

// Reads keys until Enter and writes one report line for each character: the
// character, its code in decimal and the code in the chosen base.
void EncodeText(CodeTable table);
// Reads codes in the chosen base until one rounds to zero and writes one report
// line for each: the code as typed and its character.
void DecodeCodes(CodeTable table);

// Two informing lines for a base other than 2, 8 and 16.
void WarnUnusualBase(uint8_t base);
