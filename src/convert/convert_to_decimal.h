// Any base to decimal: the numeral expanded in powers of its base on one report
// line, "X = d * b ^ k + ... = value".
#pragma once

#include <cstdint>
#include <string>

#include "core/convert_to_decimal.h"
#include "core/real.h"

// Number alone decides how the conversion runs.
//
// Number empty: the interactive run of the conversion menu. It takes the next
// report name (which clears the screen), asks for the base when Base is 0 and
// then for the numeral, and creates the new report with the line "дано число: "
// and the numeral as typed, then the steps. It shows the closing message and
// sets the SelectionQueue by the key pressed: Enter "1/2/" (once more), Esc
// "7/", any other key "1/". Value is set to 0.
//
// Number not empty: a sub-step of another operation, with Base 2 to 16 and a
// checked numeral. It asks nothing, writes nothing on the screen, reads no key
// and changes neither ReportCounter nor the SelectionQueue.
//   ToReport true: the steps are appended to the current report
//     output<ReportCounter>.txt, which the caller must have closed before the
//     call; the file is closed again on return and the caller reopens it for
//     appending.
//   ToReport false: the steps are appended to tempfile.tmp; the caller's report
//     may stay open.
// On return Value holds the exact value of the numeral with its sign.
//
// Either way the steps are those of the core ConvertToDecimal at the current
// Precision. Kept until the arithmetic calls the core conversion itself.
void ConvertToDecimal(uint8_t Base, std::string Number, Real& Value, bool ToReport);
