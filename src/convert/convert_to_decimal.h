// Any base to decimal: the numeral expanded in powers of its base on one report
// line, "X = d * b ^ k + ... = value".
#pragma once

#include <cstdint>
#include <string>

#include "core/real.h"

// Number alone decides how the conversion runs.
//
// Number empty: the interactive run of the conversion menu. It takes the next
// report name (which clears the screen), asks for the base when Base is 0 and
// then for the numeral, and creates the new report with the line "дано число: "
// and the numeral as typed, then the steps below. It shows the closing message
// and sets the SelectionQueue by the key pressed: Enter "1/2/" (once more),
// Esc "7/", any other key "1/". Value is set to 0.
//
// Number not empty: a sub-step of another operation, with Base 2 to 16 and a
// numeral of at most 255 characters. It asks nothing, writes nothing on the
// screen, reads no key and changes neither ReportCounter nor the SelectionQueue.
//   ToReport true: the steps are appended to the current report
//     output<ReportCounter>.txt, which the caller must have closed before the
//     call; the file is closed again on return and the caller reopens it for
//     appending.
//   ToReport false: the steps are appended to tempfile.tmp; the caller's report
//     may stay open.
// On return Value holds the exact value of the numeral with its sign.
//
// The steps: an empty line, "переводим число в десятичную систему счисления",
// an empty line, and the expansion line. The numeral is read as: an optional
// leading "-", then digits in either case, the first "," (or, without a comma,
// the first ".") separating the fraction. Trailing zeros of the fraction are
// dropped first. Zero digits write no term; any character that is neither a
// digit nor a separator writes a term with the digit value 0. The sum is exact
// and written with Precision places, rounded halves away from zero.
void ConvertToDecimal(uint8_t Base, std::string Number, Real& Value, bool ToReport);

// The exact value of a numeral read as ConvertToDecimal reads it, with nothing written.
Real NumeralValue(uint8_t base, std::string numeral);
