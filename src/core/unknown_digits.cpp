#include "core/unknown_digits.h"

#include <algorithm>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/digits.h"
#include "core/page_layout.h"
#include "core/text_sink.h"

namespace radix {

// The steps have a namespace of their own, as the unity build compiles this
// file in one batch with others.
namespace unknown_digit_steps {
namespace {

// ---- Reading the expression ----

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsOperator(char ch) { return ch == '+' || ch == '-' || ch == '*'; }

// The digit a character stands for in a numeral of the base: its value, an
// unknown, or kNoDigit for a character that is none of them.
constexpr int kNoDigit = -100;
int NumeralDigit(char ch, int base) {
  if (ch == 'x' || (ch == 'X' && DigitValueOrNone(ch) >= base)) return kUnknownX;
  if (ch == 'y' || (ch == 'Y' && DigitValueOrNone(ch) >= base)) return kUnknownY;
  const int value = DigitValueOrNone(ch);
  return value < 0 ? kNoDigit : value;
}

char DigitCharacter(int digit, int base) {
  if (digit == kUnknownX) return 'x';
  if (digit == kUnknownY) return 'y';
  return DigitText(digit, base).front();
}

std::string Quoted(char ch) { return "«" + std::string(1, ch) + "»"; }

// Why a character cannot begin or continue a numeral, or empty when it can.
std::string DigitRefusal(char ch, int base) {
  if (static_cast<unsigned char>(ch) >= 0x80)
    return "в выражении есть знак не латинского алфавита (неизвестные — x и y)";
  const int digit = NumeralDigit(ch, base);
  if (digit == kNoDigit) return Quoted(ch) + " — не цифра, не неизвестная и не знак действия";
  if (digit >= base) return Quoted(ch) + " — не цифра системы счисления с основанием " + std::to_string(base);
  return {};
}

// ---- The expression as forms a + b * x + c * y ----

struct Linear {
  BigInt constant;
  BigInt x;
  BigInt y;

  bool IsConstant() const { return x == 0 && y == 0; }
  Linear& operator+=(const Linear& other) {
    constant += other.constant;
    x += other.x;
    y += other.y;
    return *this;
  }
  Linear Times(const BigInt& factor) const { return {constant * factor, x * factor, y * factor}; }
};

Linear NumeralForm(const DigitNumeral& numeral, int base) {
  Linear form;
  for (const int digit : numeral.digits) {
    form = form.Times(base);
    if (digit == kUnknownX) {
      form.x += 1;
    } else if (digit == kUnknownY) {
      form.y += 1;
    } else {
      form.constant += digit;
    }
  }
  return form;
}

BigInt NumeralValue(const DigitNumeral& numeral, int base, int x, int y) {
  BigInt value = 0;
  for (const int digit : numeral.digits)
    value = value * base + (digit == kUnknownX ? x : digit == kUnknownY ? y : digit);
  return value;
}

// A term of the sum: a sign and the numerals multiplied.
struct Term {
  bool negative = false;
  std::vector<size_t> numerals;
};

std::vector<Term> TermsOf(const DigitExpression& expression) {
  std::vector<Term> terms{Term{false, {0}}};
  for (size_t i = 0; i < expression.operators.size(); ++i) {
    const char op = expression.operators[i];
    if (op == '*') {
      terms.back().numerals.push_back(i + 1);
    } else {
      terms.push_back(Term{op == '-', {i + 1}});
    }
  }
  return terms;
}

BigInt ExpressionValue(const DigitExpression& expression, int x, int y) {
  BigInt sum = 0;
  for (const Term& term : TermsOf(expression)) {
    BigInt product = 1;
    for (const size_t i : term.numerals) product *= NumeralValue(expression.numerals[i], expression.base, x, y);
    sum += term.negative ? -product : product;
  }
  return sum;
}

// The largest the value can be in size: every term at its largest digits, added.
BigInt ValueBound(const DigitExpression& expression) {
  BigInt bound = 0;
  for (const Term& term : TermsOf(expression)) {
    BigInt product = 1;
    for (const size_t i : term.numerals) {
      product *= NumeralValue(expression.numerals[i], expression.base, expression.base - 1, expression.base - 1);
    }
    bound += product;
  }
  return bound;
}

DigitExpressionVerdict ParseDigitExpressionSteps(int base, std::string_view text) {
  DigitExpressionVerdict verdict;
  DigitExpression& expression = verdict.expression;
  expression.base = base;
  bool has_x = false;
  bool want_numeral = true;
  size_t pos = 0;
  auto refuse = [&](std::string why) {
    verdict.refusal = std::move(why);
    return verdict;
  };
  while (pos < text.size()) {
    const char ch = text[pos];
    if (IsBlank(ch)) {
      ++pos;
    } else if (IsOperator(ch)) {
      if (want_numeral) return refuse("перед знаком " + Quoted(ch) + " нет числа");
      expression.operators.push_back(ch);
      want_numeral = true;
      ++pos;
    } else if (std::string why = DigitRefusal(ch, base); !why.empty()) {
      return refuse(why);
    } else {
      if (!want_numeral) return refuse("между числами нет знака действия");
      DigitNumeral numeral;
      for (; pos < text.size() && !IsBlank(text[pos]) && !IsOperator(text[pos]); ++pos) {
        if (std::string why = DigitRefusal(text[pos], base); !why.empty()) return refuse(why);
        const int digit = NumeralDigit(text[pos], base);
        has_x = has_x || digit == kUnknownX;
        expression.has_y = expression.has_y || digit == kUnknownY;
        numeral.digits.push_back(digit);
        numeral.text += DigitCharacter(digit, base);
      }
      expression.numerals.push_back(std::move(numeral));
      want_numeral = false;
    }
  }
  if (expression.numerals.empty()) return refuse("в выражении нет ни одного числа");
  if (want_numeral) return refuse("после знака " + Quoted(expression.operators.back()) + " нет числа");
  if (!has_x) return refuse("в выражении нет неизвестной цифры x");
  if (ValueBound(expression).str().size() > static_cast<size_t>(kMostExpressionDigits)) {
    return refuse("значение выражения может быть длиннее " + std::to_string(kMostExpressionDigits) +
                  " десятичных цифр");
  }
  return verdict;
}

// ---- The page ----

// The parts of a form: "58055", "+ 15 * x", "- y"; "0" for a zero one.
std::vector<std::string> LinearParts(const Linear& form) {
  std::vector<std::string> parts;
  auto add = [&](const BigInt& coefficient, const std::string& letter) {
    if (coefficient == 0) return;
    const bool negative = coefficient < 0;
    const BigInt size = abs(coefficient);
    std::string text = letter.empty() ? size.str() : size == 1 ? letter : size.str() + " * " + letter;
    if (parts.empty()) {
      parts.push_back((negative ? "-" : "") + text);
    } else {
      parts.push_back((negative ? "- " : "+ ") + text);
    }
  };
  add(form.constant, "");
  add(form.x, "x");
  add(form.y, "y");
  if (parts.empty()) parts.push_back("0");
  return parts;
}

void Bracket(std::vector<std::string>& parts) {
  parts.front() = "(" + parts.front();
  parts.back() += ")";
}

void Append(std::vector<std::string>& parts, std::vector<std::string> more, const std::string& before) {
  if (!before.empty()) more.front() = before + more.front();
  parts.insert(parts.end(), more.begin(), more.end());
}

std::string DigitWords(int lowest, int highest) {
  return "от " + std::to_string(lowest) + " до " + std::to_string(highest);
}

// The expression as the page and the answer write it: "123x5 + 1x233".
std::vector<std::string> ExpressionParts(const DigitExpression& expression) {
  std::vector<std::string> parts{expression.numerals.front().text};
  for (size_t i = 0; i < expression.operators.size(); ++i) {
    parts.push_back(std::string(1, expression.operators[i]) + " " + expression.numerals[i + 1].text);
  }
  return parts;
}

std::string ExpressionText(const DigitExpression& expression) {
  std::string text;
  for (const std::string& part : ExpressionParts(expression)) text += (text.empty() ? "" : " ") + part;
  return text;
}

// The lowest digit an unknown may be: 1 when it leads a numeral of more than one digit.
int LowestDigit(const DigitExpression& expression, int unknown) {
  for (const DigitNumeral& numeral : expression.numerals) {
    if (numeral.digits.size() > 1 && numeral.digits.front() == unknown) return 1;
  }
  return 0;
}

void WriteTask(const DigitExpression& expression, long long multiple, bool greatest, int lowest_x, int lowest_y,
               TextSink& page) {
  const int highest = expression.base - 1;
  std::vector<std::string> heading{"выражение в системе счисления с основанием " + std::to_string(expression.base) +
                                   ":"};
  Append(heading, ExpressionParts(expression), "");
  for (std::string& part : heading) part = FileText(part);
  WriteWrapped(heading, page);
  const std::string least = greatest ? "наибольшее" : "наименьшее";
  const std::string m = std::to_string(multiple);
  if (expression.has_y) {
    WriteWords(FileText("x и y — неизвестные цифры: x " + DigitWords(lowest_x, highest) + ", y " +
                        DigitWords(lowest_y, highest)),
               page);
    WriteWords(FileText("ищем " + least + " x и при нём " + least + " y,"), page);
    WriteWords(FileText("при которых значение выражения кратно " + m), page);
  } else {
    WriteWords(FileText("x — неизвестная цифра " + DigitWords(lowest_x, highest)), page);
    WriteWords(FileText("ищем " + least + " x, при котором значение выражения кратно " + m), page);
  }
}

// "123x5 = 1 * 15 ^ 4 + ... + 5 * 15 ^ 0 = 58055 + 15 * x", the digits 0 left out.
void WriteExpansion(const DigitNumeral& numeral, int base, TextSink& page) {
  std::vector<std::string> parts{numeral.text + " ="};
  const size_t first_term = parts.size();
  int power = static_cast<int>(numeral.digits.size()) - 1;
  for (const int digit : numeral.digits) {
    if (digit != 0) {
      const std::string letter = digit == kUnknownX ? "x" : digit == kUnknownY ? "y" : std::to_string(digit);
      const std::string term = letter + " * " + std::to_string(base) + " ^ " + std::to_string(power);
      parts.push_back(parts.size() == first_term ? term : "+ " + term);
    }
    --power;
  }
  if (parts.size() == first_term) parts.push_back("0");
  // The gathered form is carried over whole when it is short.
  std::vector<std::string> form = LinearParts(NumeralForm(numeral, base));
  std::string joined = "= " + form.front();
  for (size_t i = 1; i < form.size(); ++i) joined += " " + form[i];
  if (joined.size() <= kPageColumns / 2) form = {joined.substr(2)};
  Append(parts, form, "= ");
  WriteWrapped(parts, page);
}

void WriteExpansions(const DigitExpression& expression, TextSink& page) {
  page.WriteLine();
  WriteWords(FileText("раскладываем числа по степеням основания " + std::to_string(expression.base) + ":"), page);
  std::vector<std::string> written;
  for (const DigitNumeral& numeral : expression.numerals) {
    bool seen = false;
    for (const std::string& text : written) seen = seen || text == numeral.text;
    if (seen) continue;
    written.push_back(numeral.text);
    WriteExpansion(numeral, expression.base, page);
  }
}

// A form as a factor or a term of the sum: bracketed unless it is a lone whole number.
std::vector<std::string> FormParts(const Linear& form) {
  std::vector<std::string> parts = LinearParts(form);
  if (parts.size() > 1 || !form.IsConstant() || form.constant < 0) Bracket(parts);
  return parts;
}

// "S = (58055 + 15 * x) + (51123 + 3375 * x) = 109178 + 3390 * x": the
// numerals' forms in their places, then the terms of one form gathered,
// products of forms with the unknown kept as they are.
void WriteGathering(const DigitExpression& expression, TextSink& page) {
  page.WriteLine();
  WriteWords(FileText("значение выражения:"), page);
  std::vector<std::string> placed{"S ="};
  std::vector<std::string> gathered;
  Linear sum;
  bool first = true;
  for (const Term& term : TermsOf(expression)) {
    std::vector<std::string> product;
    BigInt scalar = term.negative ? -1 : 1;
    std::vector<Linear> factors;
    for (const size_t i : term.numerals) {
      const Linear form = NumeralForm(expression.numerals[i], expression.base);
      // A lone numeral is the whole expression: its form needs no brackets.
      std::vector<std::string> form_parts = expression.numerals.size() == 1 ? LinearParts(form) : FormParts(form);
      Append(product, form_parts, product.empty() ? "" : "* ");
      if (form.IsConstant()) {
        scalar *= form.constant;
      } else {
        factors.push_back(form);
      }
    }
    Append(placed, product, first ? "" : term.negative ? "- " : "+ ");
    first = false;
    if (factors.size() <= 1) {
      sum += factors.empty() ? Linear{scalar, 0, 0} : factors.front().Times(scalar);
      continue;
    }
    std::vector<std::string> kept;
    if (abs(scalar) != 1) kept.push_back(abs(scalar).str() + " *");
    for (const Linear& factor : factors)
      Append(kept, FormParts(factor), kept.empty() || kept.back().back() == '*' ? "" : "* ");
    Append(gathered, kept, gathered.empty() ? (scalar < 0 ? "-" : "") : scalar < 0 ? "- " : "+ ");
  }
  if (!sum.IsConstant() || sum.constant != 0 || gathered.empty()) {
    std::vector<std::string> linear = LinearParts(sum);
    if (!gathered.empty() && linear.front().front() != '-') linear.front() = "+ " + linear.front();
    if (!gathered.empty() && linear.front().front() == '-') linear.front() = "- " + linear.front().substr(1);
    Append(gathered, linear, "");
  }
  std::vector<std::string> parts = placed;
  if (std::vector<std::string>(placed.begin() + 1, placed.end()) != gathered) Append(parts, gathered, "= ");
  WriteWrapped(parts, page);
}

BigInt Remainder(const BigInt& value, long long multiple) {
  BigInt remainder = value % BigInt(multiple);
  if (remainder < 0) remainder += multiple;
  return remainder;
}

struct Search {
  std::vector<std::vector<std::string>> rows;
  UnknownDigitsResult result;
};

// The digits from the first one to try towards the last.
std::vector<int> DigitOrder(int lowest, int highest, bool greatest) {
  std::vector<int> order;
  for (int digit = lowest; digit <= highest; ++digit) order.push_back(digit);
  if (greatest) std::reverse(order.begin(), order.end());
  return order;
}

Search Try(const DigitExpression& expression, long long multiple, bool greatest, int lowest_x, int lowest_y) {
  Search search;
  std::vector<std::string> heading{"x"};
  if (expression.has_y) heading.push_back("y");
  heading.push_back(FileText("значение"));
  heading.push_back(FileText("остаток от деления на " + std::to_string(multiple)));
  search.rows.push_back(heading);
  const int highest = expression.base - 1;
  const std::vector<int> ys = expression.has_y ? DigitOrder(lowest_y, highest, greatest) : std::vector<int>{0};
  for (const int x : DigitOrder(lowest_x, highest, greatest)) {
    for (const int y : ys) {
      const BigInt value = ExpressionValue(expression, x, y);
      const BigInt remainder = Remainder(value, multiple);
      std::vector<std::string> row{std::to_string(x)};
      if (expression.has_y) row.push_back(std::to_string(y));
      row.push_back(value.str());
      row.push_back(remainder.str());
      search.rows.push_back(row);
      if (remainder == 0) {
        search.result.found = true;
        search.result.x = x;
        if (expression.has_y) search.result.y = y;
        search.result.quotient = value / BigInt(multiple);
        return search;
      }
    }
  }
  return search;
}

std::string DigitsFound(const UnknownDigitsResult& result) {
  std::string text = "x = " + std::to_string(result.x);
  if (result.y) text += ", y = " + std::to_string(*result.y);
  return text;
}

// The expression in the answer: bracketed when it has an operation.
std::string AnswerExpression(const DigitExpression& expression) {
  const std::string text = ExpressionText(expression);
  return expression.numerals.size() > 1 ? "(" + text + ")" : text;
}

UnknownDigitsResult SolveUnknownDigitsSteps(const DigitExpression& expression, long long multiple, bool greatest,
                                            TextSink& page) {
  const int lowest_x = LowestDigit(expression, kUnknownX);
  const int lowest_y = expression.has_y ? LowestDigit(expression, kUnknownY) : 0;
  WriteTask(expression, multiple, greatest, lowest_x, lowest_y, page);
  WriteExpansions(expression, page);
  WriteGathering(expression, page);
  const int highest = expression.base - 1;
  const Search search = Try(expression, multiple, greatest, lowest_x, lowest_y);
  page.WriteLine();
  const auto from = [&](int lowest) { return greatest ? DigitWords(highest, lowest) : DigitWords(lowest, highest); };
  WriteWords(FileText(expression.has_y ? "перебираем x " + from(lowest_x) + ", при каждом x — y " + from(lowest_y) + ":"
                                       : "перебираем x " + from(lowest_x) + ":"),
             page);
  WriteTable(search.rows, page);
  page.WriteLine();
  const UnknownDigitsResult& result = search.result;
  if (!result.found) {
    WriteWords(FileText("ни при одной цифре значение не кратно " + std::to_string(multiple)), page);
    page.WriteLine();
    WriteAnswer(FileText("такой цифры нет"), page);
    return result;
  }
  const std::string value = search.rows.back()[search.rows.back().size() - 2];
  WriteWords(FileText(DigitsFound(result) + ": значение " + value + " кратно " + std::to_string(multiple)), page);
  const std::string divided = OperationText(value, " / ", std::to_string(multiple));
  WriteWords(FileText("частное: " + divided + " = " + result.quotient.str()), page);
  page.WriteLine();
  const std::string quotient = " / " + std::to_string(multiple) + " = " + result.quotient.str();
  std::string statement = DigitsFound(result) + "; " + AnswerExpression(expression) + quotient;
  // An expression too long for the answer's line is named by its letter, as the page names its value.
  if (FileText("Ответ: " + statement).size() > kPageColumns) statement = DigitsFound(result) + "; S" + quotient;
  WriteAnswer(FileText(statement), page);
  return result;
}

}  // namespace
}  // namespace unknown_digit_steps

DigitExpressionVerdict ParseDigitExpression(int base, std::string_view text) {
  return unknown_digit_steps::ParseDigitExpressionSteps(base, text);
}

UnknownDigitsResult SolveUnknownDigits(const DigitExpression& expression, long long multiple, bool greatest,
                                       TextSink& page) {
  return unknown_digit_steps::SolveUnknownDigitsSteps(expression, multiple, greatest, page);
}

}  // namespace radix
