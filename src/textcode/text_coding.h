// Text to character codes in any base and codes back to text, by the DOS or the Windows table.
#pragma once

#include <cstdint>

enum CodeTable : uint8_t { DosTable = 1, WindowsTable = 2 };

void EncodeText(CodeTable table);
void DecodeCodes(CodeTable table);
