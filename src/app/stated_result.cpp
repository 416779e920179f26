#include "app/stated_result.h"

#include "core/answer_comparison.h"
#include "core/code_pages.h"
#include "core/periodic_fraction.h"

namespace radix {

namespace {

// The text between the first from and the first until after it; from the
// start without from, to the end without until.
std::string Between(const std::string& text, std::string_view from, std::string_view until) {
  const size_t found = text.find(from);
  const size_t start = found == std::string::npos ? 0 : found + from.size();
  return text.substr(start, text.find(until, start) - start);
}

std::string LastAnswer(const std::vector<std::string>& report_lines) {
  const std::string answer_start = FileText("Ответ: ");
  for (auto line = report_lines.rbegin(); line != report_lines.rend(); ++line) {
    if (line->starts_with(answer_start)) return WindowsToUtf8(line->substr(answer_start.size()));
  }
  return "";
}

}  // namespace

std::string ExactResultInBase(const std::vector<std::string>& report_lines, int base) {
  const std::string statement = LastAnswer(report_lines);
  const size_t bracket = statement.find(" (приближённо) (");
  if (bracket == std::string::npos || !statement.ends_with(")")) return "";
  const size_t equals = statement.rfind(" = ");
  if (equals < bracket) return "";
  const size_t start = equals + 3;
  const std::optional<Real> exact = WrittenValue(statement.substr(start, statement.size() - 1 - start), 10);
  if (!exact) return "";
  const PeriodicFraction fraction = FindPeriod(base, *exact);
  return fraction.kind == FractionKind::kTooLong ? "" : fraction.numeral;
}

std::string StatedResult(const std::vector<std::string>& report_lines, ResultForm form) {
  const std::string answer_start = FileText("Ответ: ");
  for (auto line = report_lines.rbegin(); line != report_lines.rend(); ++line) {
    if (!line->starts_with(answer_start)) continue;
    const std::string statement = WindowsToUtf8(line->substr(answer_start.size()));
    switch (form) {
      case ResultForm::kNumber: return Between(statement, " = ", " в ");
      case ResultForm::kCode: return Between(statement, ": ", "\n");
      case ResultForm::kCodes:
      case ResultForm::kText: return statement;
    }
  }
  return "";
}

}  // namespace radix
