#include "core/answer_line.h"

#include <cstdint>
#include <limits>

#include "core/base_names.h"
#include "core/code_pages.h"
#include "core/numeral.h"
#include "core/periodic_fraction.h"
#include "core/text_sink.h"

namespace radix {

std::string InBaseWords(int base) { return FileText(" " + BaseWords(base, BaseForm::kIn)); }

std::string NumeralInBase(std::string_view numeral, int base) { return NormalNumeral(numeral) + InBaseWords(base); }

// Three points, not the one character: the screen shows this line too, and
// the DOS table has no ellipsis.
std::string ApproximateNumeralInBase(std::string_view numeral, int base) {
  return NormalNumeral(numeral) + "..." + InBaseWords(base) + FileText(" (приближённо)");
}

std::string Approximately(std::string_view decimal) { return std::string(decimal) + FileText("... (приближённо)"); }

namespace {

// A decimal as the answer states it: every digit, or the periodic form, or
// (cut) its digits cut towards zero after precision places.
struct StatedDecimal {
  std::string digits;
  bool cut = false;
};

StatedDecimal StateDecimal(const Real& value, int precision) {
  const int places = DecimalPlaces(value);
  if (places != std::numeric_limits<int>::max()) return {NormalNumeral(RealToText(value, places))};
  const PeriodicFraction fraction = FindPeriod(10, value);
  if (fraction.kind == FractionKind::kPeriodic) return {fraction.numeral};
  return {CutDecimal(value, precision), true};
}

}  // namespace

std::string CutDecimal(const Real& value, int precision) {
  const BigInt unit_count = IntegerPower(10, precision);
  std::string digits = NormalNumeral(RealToText(Real(Trunc(value * unit_count)) / unit_count, precision));
  if (value < 0 && digits[0] != '-') digits.insert(0, "-");
  return digits;
}

std::string DecimalForAnswer(const Real& value, int precision) {
  const StatedDecimal stated = StateDecimal(value, precision);
  return stated.cut ? Approximately(stated.digits) : stated.digits;
}

std::string DecimalInBaseWords(const Real& value, int precision) {
  const StatedDecimal stated = StateDecimal(value, precision);
  return stated.cut ? ApproximateNumeralInBase(stated.digits, 10) : stated.digits + InBaseWords(10);
}

std::string OperationText(std::string_view a, std::string_view sign, std::string_view b) {
  const std::string second = !b.empty() && b[0] == '-' ? "(" + std::string(b) + ")" : std::string(b);
  return std::string(a) + std::string(sign) + second;
}

std::string DecimalResult(const Real& value, int precision) {
  const StatedDecimal stated = StateDecimal(value, precision);
  return stated.cut ? stated.digits + "..." : stated.digits;
}

WrittenAnswer WriteAnswer(std::string_view statement, std::string_view result, TextSink& report) {
  WrittenAnswer written{FileText("Ответ: ") + std::string(statement), std::string(result)};
  report.WriteLine(written.line);
  return written;
}

WrittenAnswer WriteAnswer(std::string_view statement, TextSink& report) {
  return WriteAnswer(statement, statement, report);
}

}  // namespace radix
