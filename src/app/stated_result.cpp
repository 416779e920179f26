#include "app/stated_result.h"

#include "core/code_pages.h"

namespace radix {

namespace {

// The text between the first from and the first until after it; from the
// start without from, to the end without until.
std::string Between(const std::string& text, std::string_view from, std::string_view until) {
  const size_t found = text.find(from);
  const size_t start = found == std::string::npos ? 0 : found + from.size();
  return text.substr(start, text.find(until, start) - start);
}

}  // namespace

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
