#include "core/machine_codes.h"

#include "core/code_pages.h"
#include "core/convert_from_decimal.h"
#include "core/text_sink.h"

namespace radix {

namespace {

// The digits and points of text with every digit inverted; the sign is left out.
std::string InvertedDigits(std::string_view text) {
  std::string inverted;
  for (char ch : text) {
    if (ch == '0') inverted += '1';
    if (ch == '1') inverted += '0';
    if (ch == '.') inverted += '.';
  }
  return inverted;
}

// The inverted code plus one unit of the last place: the last "1" and what
// follows it stay, everything before it is inverted.
std::string ComplementMagnitude(std::string_view numeral) {
  const size_t last_one = numeral.rfind('1');
  // A negative numeral without a "1" (such as -0) has nothing to add one to:
  // it keeps its direct code.
  if (last_one == std::string_view::npos) return std::string(numeral.substr(1));
  return InvertedDigits(numeral.substr(0, last_one)) + std::string(numeral.substr(last_one));
}

}  // namespace

std::string MakeBinaryCode(std::string_view numeral, BinaryCodeKind kind) {
  if (numeral.empty() || numeral[0] != '-') return "0." + std::string(numeral);
  switch (kind) {
    case BinaryCodeKind::kInverse: return "1." + InvertedDigits(numeral);
    case BinaryCodeKind::kComplement: return "1." + ComplementMagnitude(numeral);
    case BinaryCodeKind::kDirect: break;
  }
  return "1." + std::string(numeral.substr(1));
}

std::string MachineCode(BinaryCodeKind kind, const Real& value, int precision, TextSink& steps) {
  const std::string numeral = value == 0 ? "0" : ConvertFromDecimal(2, value, precision, steps);
  const std::string code = MakeBinaryCode(numeral, kind);
  steps.WriteLine();
  steps.WriteLine(FileText("получили код: ") + code);
  return code;
}

void SolveMachineCode(BinaryCodeKind kind, const Real& value, int precision, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + RealToText(value, precision));
  MachineCode(kind, value, precision, report);
}

}  // namespace radix
