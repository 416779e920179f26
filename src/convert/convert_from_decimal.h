// Decimal to any base: the integer part by a ladder of divisions by the base,
// the fraction by repeated multiplication by the base, as done by hand at school.
#pragma once

#include <cstdint>
#include <string>

#include "core/real.h"

// Value alone decides how the conversion runs.
//
// Value 0: the interactive run of the conversion menu. It takes the next report
// name (which clears the screen), asks for the base when Base is 0 and then for
// the decimal number (with AskLadderDecimal), and creates the new report with
// the line "дано число: " and the number, then the steps below. It shows the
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
// Either way Digits receives the numeral of the exact value, cut towards zero:
// an optional "-", the integer digits without leading zeros ("0" for none),
// and, when the value has a fraction and Precision is not 0, "." and the
// fraction digits, at most FractionDigitLimit(Base) of them, trailing zeros
// possible. Digits above 9 are the upper-case letters: 1100.011, -101.01, FF,
// 0.1. Every fraction row writes the exact fraction left, rounded at
// Precision places.
//
// The steps: an empty line, "переводим число <x> в <...>ичную систему
// счисления", an empty line, "1) перевод целой части", an empty line, the
// ladder, an empty line, "целая часть <...>ичного числа равна: <digits>", an
// empty line, "2) перевод дробной части", an empty line, the fraction rows, an
// empty line and "<...>ичное число равно: <numeral>".
void ConvertFromDecimal(uint8_t Base, Real Value, std::string& Digits, bool ToReport);

// The most digits after the point that a result in the base gets at the current
// Precision: Trunc(Precision * ln 10 / ln(base - 0.5)) + 1, worked out exactly.
int FractionDigitLimit(uint8_t base);

// Whether the integer part of the value fits the 64-bit ladder (its magnitude
// is below 2^63). Operations that convert a typed value refuse
// one that does not.
bool FitsLadder(const Real& value);

// AskDecimal, refusing a value that does not fit the ladder with a line in
// ErrorColor and the prompt again.
void AskLadderDecimal(uint8_t Ordinal, Real& value);
