// Decimal to any base: the integer part by a ladder of divisions by the base,
// the fraction by repeated multiplication by the base, as done by hand at school.
#pragma once

#include <cstdint>
#include <string>

#include "core/convert_from_decimal.h"
#include "core/real.h"

// Value alone decides how the conversion runs.
//
// Value 0: the interactive run of the conversion menu. It takes the next report
// name (which clears the screen), asks for the base when Base is 0 and then for
// the decimal number (with AskLadderDecimal), and creates the new report with
// the line "дано число: " and the number, then the steps. It shows the
// closing message and sets the SelectionQueue by the key pressed: Enter "1/1/"
// (once more), Esc "7/", any other key "1/".
//
// Value not 0: a sub-step of another operation, with Base 2 to 16 and a value
// for which FitsLadder holds (callers refuse other values when they are typed;
// for zero they use the numeral "0" themselves and do not call). It asks
// nothing, writes nothing on the screen, reads no key and changes neither
// ReportCounter nor the SelectionQueue.
//   ToReport true: the steps are appended to the current report
//     output<ReportCounter>.txt, which the caller must have closed before the
//     call; the file is closed again on return and the caller reopens it for
//     appending.
//   ToReport false: the steps are appended to tempfile.tmp; the caller's report
//     may stay open.
//
// Either way the steps are those of the core ConvertFromDecimal at the
// current Precision; Digits receives its numeral.
// Kept until the arithmetic calls the core conversion itself.
void ConvertFromDecimal(uint8_t Base, Real Value, std::string& Digits, bool ToReport);

// FractionDigitLimit at the current Precision.
int FractionDigitLimit(uint8_t base);

// AskDecimal, refusing a value that does not fit the ladder with a line in
// ErrorColor and the prompt again.
void AskLadderDecimal(uint8_t Ordinal, Real& value);
