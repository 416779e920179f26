// Real: the floating-point type of every non-integer value, its operations and
// its one text form.
#pragma once

#include <string>
#include <string_view>

using Real = double;

Real Int(Real x);    // the fraction dropped towards zero
Real Frac(Real x);   // x - Int(x), with the sign of x
long long Trunc(Real x);  // towards zero
long long Round(Real x);  // the nearest whole number, halves away from zero
Real Exp(Real x);
Real Ln(Real x);

// The text form with digits places after the point: at most 11 significant
// digits, one rounding of the exact value, halves up in magnitude, "-" whenever
// the sign bit is set (-0.0004 with 3 places is -0.000).
std::string RealToText(Real x, int digits);

// A decimal number in the typed form: an optional sign, digits, an optional
// point with digits, an optional exponent E or e with a whole number from -63
// to 63. False when the word is not of that form or the value is out of range.
bool ParseDecimal(std::string_view word, Real& value);
// Whether the word is of that typed form, whatever its value.
bool IsDecimalForm(std::string_view word);
