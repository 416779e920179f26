#include "app/answer_spellings.h"

#include <algorithm>

#include "core/answer_comparison.h"
#include "core/digits.h"
#include "core/real.h"

namespace radix {

namespace {

void AddOnce(std::vector<std::string>& spellings, const std::string& spelling) {
  if (!spelling.empty() && std::find(spellings.begin(), spellings.end(), spelling) == spellings.end()) {
    spellings.push_back(spelling);
  }
}

std::string WithComma(std::string text) {
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// scaled / base^places as a numeral of the base with places digits after the point.
std::string FixedNumeral(BigInt scaled, int base, int places) {
  const bool negative = scaled < 0;
  if (negative) scaled = -scaled;
  std::string digits;
  for (; scaled > 0; scaled /= base)
    digits.insert(digits.begin(), DigitChar(static_cast<int8_t>((scaled % base).ToInt())));
  if (digits.size() < static_cast<size_t>(places) + 1) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - static_cast<size_t>(places), ".");
  return (negative ? "-" : "") + digits;
}

// The digits of a fraction that does not end, cut and rounded after places.
std::vector<std::string> NearForms(const Answer& answer, int precision) {
  const bool cut = answer.result.ends_with("...");
  const bool ends = answer.result.find('(') == std::string::npos && !cut;
  // The digits of a result cut short, as far as the report worked them.
  const std::string known = cut ? answer.result.substr(0, answer.result.size() - 3) : answer.result;
  const std::optional<Real> value = answer.exact ? answer.exact : WrittenValue(known, answer.base);
  if (ends || !value) return {};
  const Real scaled = *value * IntegerPower(answer.base, precision);
  return {FixedNumeral(Trunc(scaled), answer.base, precision), FixedNumeral(Round(scaled), answer.base, precision)};
}

std::vector<std::string> NumberForms(const Answer& answer, int precision, bool period_asked) {
  std::string stated = answer.result;
  if (stated.ends_with("...")) stated.resize(stated.size() - 3);
  std::vector<std::string> forms{stated};
  if (period_asked) return forms;
  for (const std::string& near : NearForms(answer, precision)) forms.push_back(near);
  return forms;
}

// "1.011; в 8-разрядной ячейке: 11111011": the code and the cell's digits.
std::vector<std::string> CodeForms(const Answer& answer) {
  const size_t cell_at = answer.result.find(';');
  std::vector<std::string> forms{answer.result.substr(0, cell_at)};
  if (cell_at != std::string::npos) {
    const size_t digits = answer.result.rfind(' ');
    forms.push_back(answer.result.substr(digits + 1));
  }
  return forms;
}

}  // namespace

std::vector<std::string> AcceptedSpellings(const Answer& answer, int precision, bool period_asked) {
  std::vector<std::string> forms;
  if (answer.form == &kNumberAnswer) {
    forms = NumberForms(answer, precision, period_asked);
  } else if (answer.form == &kCodeAnswer || answer.form == &kDirectCodeAnswer) {
    forms = CodeForms(answer);
  } else {
    forms = {answer.result};
  }
  std::vector<std::string> spellings;
  for (const std::string& form : forms) {
    AddOnce(spellings, form);
    if (answer.form != &kTextAnswer && answer.form != &kCodesAnswer) AddOnce(spellings, WithComma(form));
  }
  return spellings;
}

}  // namespace radix
