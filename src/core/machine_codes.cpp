#include "core/machine_codes.h"

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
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

std::string KindName(BinaryCodeKind kind) {
  switch (kind) {
    case BinaryCodeKind::kDirect: return FileText("прямой");
    case BinaryCodeKind::kInverse: return FileText("обратный");
    case BinaryCodeKind::kComplement: return FileText("дополнительный");
  }
  return {};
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

std::string CellCode(BinaryCodeKind kind, const BigInt& value, int cell_bits) {
  const BigInt cell = BigInt(1) << cell_bits;
  BigInt bits = abs(value);
  if (value < 0) {
    if (kind == BinaryCodeKind::kDirect) bits += cell / 2;
    if (kind == BinaryCodeKind::kInverse) bits = cell - 1 - bits;
    if (kind == BinaryCodeKind::kComplement) bits = cell - bits;
  }
  std::string digits;
  for (int place = 0; place < cell_bits; ++place, bits /= 2) digits.insert(digits.begin(), bits % 2 == 0 ? '0' : '1');
  return digits;
}

int SmallestCell(BinaryCodeKind kind, const Real& value) {
  if (denominator(value) != 1) return 0;
  const BigInt whole = numerator(value);
  for (int cell_bits : {8, 16, 32}) {
    const BigInt half = BigInt(1) << (cell_bits - 1);
    const BigInt lowest = kind == BinaryCodeKind::kComplement ? BigInt(-half) : BigInt(1 - half);
    if (whole >= lowest && whole < half) return cell_bits;
  }
  return 0;
}

WrittenAnswer SolveMachineCode(BinaryCodeKind kind, const Real& value, int precision, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + DecimalForAnswer(value, precision));
  const std::string numeral = value == 0 ? "0" : ConvertFromDecimal(2, value, precision, report);
  const std::string code = MakeBinaryCode(numeral, kind);
  report.WriteLine();
  report.WriteLine(FileText("получили код: ") + code);
  report.WriteLine();
  const std::string code_of = KindName(kind) + FileText(" код числа ") + DecimalForAnswer(value, precision) + ": ";
  std::string answer = code_of;
  if (NumeralValue(2, numeral) != value) {
    answer += Approximately(code);
  } else {
    answer += code;
  }
  if (const int cell_bits = SmallestCell(kind, value); cell_bits != 0) {
    answer += FileText("; в ") + std::to_string(cell_bits) + FileText("-разрядной ячейке: ") +
              CellCode(kind, numerator(value), cell_bits);
  }
  return WriteAnswer(answer, answer.substr(code_of.size()), report);
}

}  // namespace radix
