// Binary to octal or hexadecimal by groups of bits, and back.
#pragma once

#include "exercises/outcome.h"

struct Session;

Outcome ConvertBinaryToHex(Session& session);
Outcome ConvertBinaryToOctal(Session& session);
Outcome ConvertHexToBinary(Session& session);
Outcome ConvertOctalToBinary(Session& session);
