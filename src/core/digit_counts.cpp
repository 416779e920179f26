#include "core/digit_counts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/counted_nouns.h"
#include "core/digits.h"
#include "core/page_layout.h"
#include "core/text_sink.h"

namespace radix {

// The steps have a namespace of their own, as the unity build compiles this
// file in one batch with others.
namespace digit_count_steps {
namespace {

constexpr size_t kLongestCoefficient = 30;
constexpr long long kLargestPowerBase = 1000000000000000000LL;

BigInt Power(BigInt base, long long exponent) {
  BigInt result = 1;
  while (exponent > 0) {
    if (exponent % 2 == 1) result *= base;
    exponent /= 2;
    if (exponent > 0) base *= base;
  }
  return result;
}

// The digits of a whole number above 0 in the base, highest first.
std::vector<int> DigitsOf(BigInt value, int base) {
  std::vector<int> digits;
  while (value > 0) {
    BigInt quotient;
    BigInt remainder;
    DivideWithRemainder(value, base, quotient, remainder);
    digits.push_back(remainder.ToInt());
    value = std::move(quotient);
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string RecordText(const std::vector<int>& digits, int base) {
  std::string text;
  for (const int digit : digits) text += DigitText(digit, base);
  return text;
}

// ---- Reading the expression ----

class TermReader {
 public:
  explicit TermReader(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return pos_ == text_.size();
  }
  // The next character if it is ch, taken.
  bool Take(char ch) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ch) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Decimal digits; empty when the next character is none.
  std::string Number() {
    SkipBlanks();
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }
  // What stands where a number or a sign was wanted, for a refusal.
  std::string Here() const {
    if (pos_ >= text_.size()) return "конец выражения";
    if (static_cast<unsigned char>(text_[pos_]) >= 0x80) return "знак не латинского алфавита";
    return "«" + std::string(1, text_[pos_]) + "»";
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

BigInt WholeNumber(const std::string& digits) {
  const size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  return BigInt(std::string_view(digits).substr(first));
}

// ---- Terms as c * BASE ^ n ----

// A term rewritten: a coefficient that BASE does not divide (with the term's
// sign) and the place it stands at.
struct PlacedTerm {
  BigInt coefficient;
  long long place = 0;
};

// a = rest * BASE ^ times, BASE not dividing rest.
struct PowerOfBase {
  long long rest = 0;
  int times = 0;
};

PowerOfBase SplitPowerOfBase(long long a, int base) {
  PowerOfBase split{a, 0};
  while (split.rest % base == 0) {
    split.rest /= base;
    ++split.times;
  }
  return split;
}

// Moves the factors BASE of the coefficient into the place.
void TakeOutBase(PlacedTerm& term, int base) {
  while (term.coefficient != 0 && term.coefficient % BigInt(base) == 0) {
    term.coefficient /= base;
    ++term.place;
  }
}

// The place of the highest power of BASE that divides a ^ k: for each prime p
// of BASE (p ^ f in it), p ^ (k * v) divides a ^ k when p ^ v divides a.
long long PlaceInPower(long long a, int exponent, int base) {
  long long place = -1;
  int rest = base;
  for (int p = 2; p <= rest; ++p) {
    int in_base = 0;
    for (; rest % p == 0; rest /= p) ++in_base;
    if (in_base == 0) continue;
    long long in_a = 0;
    for (long long left = a; left % p == 0; left /= p) ++in_a;
    const long long here = in_a * exponent / in_base;
    place = place < 0 ? here : std::min(place, here);
  }
  return place;
}

PlacedTerm Placed(const PowerTerm& term, int base) {
  PlacedTerm placed{term.negative ? -term.coefficient : term.coefficient, 0};
  if (term.power_base != 0) {
    placed.place = PlaceInPower(term.power_base, term.exponent, base);
    placed.coefficient *= Power(term.power_base, term.exponent) / Power(base, placed.place);
  }
  TakeOutBase(placed, base);
  return placed;
}

// Whether the record of the term's coefficient would be too long to write:
// estimated first, so that a huge power is never worked out.
bool CoefficientTooLong(const PowerTerm& term, int base) {
  double digits = static_cast<double>(term.coefficient.str().size()) / std::log10(base);
  if (term.power_base != 0) {
    digits += term.exponent * std::log(static_cast<double>(term.power_base)) / std::log(base) -
              static_cast<double>(PlaceInPower(term.power_base, term.exponent, base));
  }
  if (digits > kLongestTermRecord + 2) return true;
  return DigitsOf(abs(Placed(term, base).coefficient), base).size() > static_cast<size_t>(kLongestTermRecord);
}

// The terms with their places, highest first, those at one place added up,
// until no two share a place and BASE divides no coefficient.
std::vector<PlacedTerm> Gathered(std::vector<PlacedTerm> terms, int base) {
  for (bool changed = true; changed;) {
    std::map<long long, BigInt, std::greater<>> at_place;
    for (const PlacedTerm& term : terms) at_place[term.place] += term.coefficient;
    std::vector<PlacedTerm> gathered;
    for (const auto& [place, coefficient] : at_place) {
      if (coefficient == 0) continue;
      gathered.push_back({coefficient, place});
      TakeOutBase(gathered.back(), base);
    }
    changed = gathered.size() != terms.size();
    for (size_t i = 0; !changed && i < terms.size(); ++i) {
      changed = gathered[i].place != terms[i].place || gathered[i].coefficient != terms[i].coefficient;
    }
    terms = std::move(gathered);
  }
  return terms;
}

// ---- The record as runs of equal digits ----

struct Run {
  int digit = 0;
  long long length = 0;
};

// Terms whose record stands apart from the rest: the sum of the terms below
// them is smaller than BASE ^ low, the lowest place of theirs, so that their
// sum V is written as the record of V / BASE ^ low followed by low places.
struct Group {
  std::vector<PlacedTerm> terms;  // highest first
  long long low = 0;
  std::vector<Run> runs;  // the record of V / BASE ^ low, highest first
};

struct Layout {
  std::vector<Group> groups;  // highest first
  bool negative = false;
};

void AddRun(std::vector<Run>& runs, int digit, long long length) {
  if (length <= 0) return;
  if (!runs.empty() && runs.back().digit == digit) {
    runs.back().length += length;
  } else {
    runs.push_back({digit, length});
  }
}

// Written from the lowest place up: the digits of what is carried so far are
// given off place by place until only 0 or -1 is left, which gives zeros or
// digits BASE - 1 up to the next term's place.
Layout LayOut(const std::vector<PlacedTerm>& highest_first, int base) {
  Layout layout;
  std::vector<PlacedTerm> terms(highest_first.rbegin(), highest_first.rend());
  BigInt carried = 0;
  long long place = terms.empty() ? 0 : terms.front().place;
  std::vector<Run> low_first;
  const auto give_off = [&](long long places) {
    for (; places > 0 && carried != 0 && carried != -1; --places, ++place) {
      BigInt digit = carried % BigInt(base);
      if (digit < 0) digit += base;
      carried = (carried - digit) / BigInt(base);
      AddRun(low_first, digit.ToInt(), 1);
    }
    if (places > 0 && carried == -1) AddRun(low_first, base - 1, places);
    place += places;
  };
  const auto close_group = [&] {
    if (layout.groups.empty()) return;
    layout.groups.back().runs.assign(low_first.rbegin(), low_first.rend());
    low_first.clear();
  };
  for (const PlacedTerm& term : terms) {
    give_off(term.place - place);
    if (carried == 0) {
      close_group();
      layout.groups.push_back(Group{{}, term.place, {}});
    }
    layout.groups.back().terms.insert(layout.groups.back().terms.begin(), term);
    carried += term.coefficient;
  }
  while (carried != 0 && carried != -1) give_off(1);
  layout.negative = carried == -1;
  close_group();
  std::reverse(layout.groups.begin(), layout.groups.end());
  return layout;
}

PowerSumVerdict ParsePowerSumSteps(int base, std::string_view text) {
  PowerSumVerdict verdict;
  verdict.sum.base = base;
  auto refuse = [&](std::string why) {
    verdict.refusal = std::move(why);
    return verdict;
  };
  TermReader reader(text);
  if (reader.AtEnd()) return refuse("выражение пусто");
  do {
    PowerTerm term;
    const bool first = verdict.sum.terms.empty();
    if (reader.Take('-')) {
      term.negative = true;
    } else if (!reader.Take('+') && !first) {
      return refuse("ожидается знак «+» или «-», а стоит " + reader.Here());
    }
    std::string number = reader.Number();
    if (number.empty()) return refuse("ожидается число, а стоит " + reader.Here());
    if (reader.Take('*')) {
      term.coefficient = WholeNumber(number);
      number = reader.Number();
      if (number.empty()) return refuse("после знака «*» ожидается число, а стоит " + reader.Here());
      if (!reader.Take('^')) return refuse("после множителя ожидается степень a ^ k, а стоит " + reader.Here());
    } else if (!reader.Take('^')) {
      if (number.size() > kLongestCoefficient) return refuse("число " + number + " слишком длинное");
      term.coefficient = WholeNumber(number);
      if (term.coefficient == 0) return refuse("слагаемое равно 0");
      verdict.sum.terms.push_back(term);
      continue;
    }
    if (term.coefficient.str().size() > kLongestCoefficient) return refuse("множитель слишком длинный");
    if (term.coefficient == 0) return refuse("множитель равен 0");
    const BigInt power_base = WholeNumber(number);
    if (power_base < 2 || power_base > kLargestPowerBase) {
      return refuse("основание степени " + power_base.str() + " должно быть от 2 до 10^18");
    }
    term.power_base = std::stoll(power_base.str());
    const std::string exponent = reader.Number();
    if (exponent.empty()) return refuse("после знака «^» ожидается показатель, а стоит " + reader.Here());
    if (exponent.size() > 6 || std::stoi(exponent) > kLargestExponent) {
      return refuse("показатель " + exponent + " больше " + std::to_string(kLargestExponent));
    }
    term.exponent = std::stoi(exponent);
    verdict.sum.terms.push_back(term);
  } while (!reader.AtEnd());
  std::vector<PlacedTerm> placed;
  for (const PowerTerm& term : verdict.sum.terms) {
    if (CoefficientTooLong(term, base)) {
      return refuse("слагаемое не степень основания " + std::to_string(base) + ", и его запись длиннее " +
                    std::to_string(kLongestTermRecord) + " цифр");
    }
    placed.push_back(Placed(term, base));
  }
  const std::vector<PlacedTerm> gathered = Gathered(placed, base);
  if (gathered.empty() || LayOut(gathered, base).negative) return refuse("значение выражения не больше 0");
  return verdict;
}

QueryDigitVerdict ParseQueryDigitSteps(int base, std::string_view text) {
  QueryDigitVerdict verdict;
  const std::string word(text);
  const std::string quoted = "«" + word + "»";
  if (base <= kHighestLetteredBase) {
    verdict.digit = word.size() == 1 ? DigitValueOrNone(word[0]) : -1;
  } else {
    const bool decimal = !word.empty() && word.size() <= 3 && word.find_first_not_of("0123456789") == std::string::npos;
    verdict.digit = decimal ? std::stoi(word) : -1;
  }
  if (verdict.digit < 0 || verdict.digit >= base) {
    verdict.refusal = quoted + " — не цифра системы счисления с основанием " + std::to_string(base);
  }
  return verdict;
}

// ---- The page ----

std::string PowerText(int base, long long place) { return std::to_string(base) + " ^ " + std::to_string(place); }

// "6 * 2401 ^ 1525", "4 ^ 2014", "8" (without the sign).
std::string TermText(const PowerTerm& term) {
  if (term.power_base == 0) return term.coefficient.str();
  const std::string power = std::to_string(term.power_base) + " ^ " + std::to_string(term.exponent);
  return term.coefficient == 1 ? power : term.coefficient.str() + " * " + power;
}

// "6 * 7 ^ 6100", "2 ^ 3", "15" (without the sign).
std::string PlacedText(const PlacedTerm& term, int base) {
  const BigInt size = abs(term.coefficient);
  if (term.place == 0) return size.str();
  return size == 1 ? PowerText(base, term.place) : size.str() + " * " + PowerText(base, term.place);
}

// The parts of a sum: the first with "-" only when negative, the rest with "+ " or "- ".
template <typename T, typename Text>
std::vector<std::string> SumParts(const std::vector<T>& terms, bool (*negative)(const T&), Text text) {
  std::vector<std::string> parts;
  for (const T& term : terms) {
    const std::string sign = negative(term) ? (parts.empty() ? "-" : "- ") : (parts.empty() ? "" : "+ ");
    parts.push_back(sign + text(term));
  }
  return parts;
}

bool IsNegativeTerm(const PowerTerm& term) { return term.negative; }
bool IsNegativePlaced(const PlacedTerm& term) { return term.coefficient < 0; }

std::vector<std::string> PlacedParts(const std::vector<PlacedTerm>& terms, int base) {
  return SumParts(terms, &IsNegativePlaced, [base](const PlacedTerm& t) { return PlacedText(t, base); });
}

void WriteFileParts(std::vector<std::string> parts, TextSink& page) {
  for (std::string& part : parts) part = FileText(part);
  WriteWrapped(parts, page);
}

std::string QueryWords(const DigitQuery& query, int base) {
  switch (query.kind) {
    case CountedKind::kZeros: return "считаем нули";
    case CountedKind::kNonzero: return "считаем цифры, отличные от нуля";
    case CountedKind::kAbove: return "считаем цифры больше " + DigitText(query.digit, base);
    case CountedKind::kDigit: break;
  }
  if (query.digit == 0) return "считаем нули";
  if (query.digit == 1) return "считаем единицы";
  return "считаем цифры " + DigitText(query.digit, base);
}

constexpr size_t kRecordPiece = 70;

// The powers of the base in each term: "4 ^ 2014 = (2 ^ 2) ^ 2014 = 2 ^ 4028",
// and the record of a coefficient of more than one digit.
void WriteRewriting(const PowerSum& sum, TextSink& page) {
  const int base = sum.base;
  page.WriteLine();
  WriteWords(FileText("записываем слагаемые через степени основания " + std::to_string(base) + ":"), page);
  for (const PowerTerm& term : sum.terms) {
    PowerTerm unsigned_term = term;
    unsigned_term.negative = false;
    const PlacedTerm placed = Placed(unsigned_term, base);
    std::string line = TermText(term);
    std::vector<std::string> parts;
    const PowerOfBase split = SplitPowerOfBase(std::max(term.power_base, 1LL), base);
    if (term.power_base != 0 && term.power_base != base && split.times > 0) {
      std::string inner = split.rest == 1 ? "" : std::to_string(split.rest) + " * ";
      const std::string coefficient = term.coefficient == 1 ? "" : term.coefficient.str() + " * ";
      line += " = " + coefficient + "(" + inner + PowerText(base, split.times) + ") ^ " + std::to_string(term.exponent);
    }
    if (const std::string text = PlacedText(placed, base); text != TermText(term)) line += " = " + text;
    // A coefficient of more than one digit is covered by no pattern: its record is written.
    if (abs(placed.coefficient) >= base) {
      const std::string record = RecordText(DigitsOf(abs(placed.coefficient), base), base);
      const std::string size = abs(placed.coefficient).str();
      line += (line == size ? " =" : ", " + size + " =");
      parts = {line};
      // A record longer than the page goes on over lines of its own.
      for (size_t start = 0; start < record.size(); start += kRecordPiece)
        parts.push_back(record.substr(start, kRecordPiece));
      parts.back() += " (" + std::to_string(base) + ")";
      line.clear();
    }
    if (!line.empty()) parts = {line};
    WriteFileParts(parts, page);
  }
}

NounForms DigitNoun(int digit, int base, std::string (&store)[3]) {
  if (digit == 0) return {"нуль", "нуля", "нулей"};
  if (digit == 1) return {"единица", "единицы", "единиц"};
  const std::string text = " " + DigitText(digit, base);
  store[0] = "цифра" + text;
  store[1] = "цифры" + text;
  store[2] = "цифр" + text;
  return {store[0], store[1], store[2]};
}

// "2012 единиц, за ними 3 нуля"
std::vector<std::string> RunParts(const std::vector<Run>& runs, int base) {
  std::vector<std::string> parts;
  std::string after;
  for (const Run& run : runs) {
    std::string store[3];
    const NounForms noun = DigitNoun(run.digit, base, store);
    parts.push_back(after + CountedNoun(static_cast<uint64_t>(run.length), noun) + ",");
    const bool one = NounAfter(static_cast<uint64_t>(run.length), noun) == noun.one;
    after = one ? (run.digit == 0 ? "за ним " : "за ней ") : "за ними ";
  }
  parts.back().pop_back();
  return parts;
}

bool Counts(const DigitQuery& query, int digit) {
  switch (query.kind) {
    case CountedKind::kDigit: return digit == query.digit;
    case CountedKind::kAbove: return digit > query.digit;
    case CountedKind::kZeros: return digit == 0;
    case CountedKind::kNonzero: return digit != 0;
  }
  return false;
}

long long CountInRuns(const std::vector<Run>& runs, const DigitQuery& query) {
  long long count = 0;
  for (const Run& run : runs) count += Counts(query, run.digit) ? run.length : 0;
  return count;
}

void WriteGroups(const Layout& layout, int base, TextSink& page) {
  page.WriteLine();
  WriteWords(FileText(layout.groups.size() == 1 ? "запись числа по образцам степеней:"
                                                : "группы слагаемых, записи которых не перекрываются:"),
             page);
  for (const Group& group : layout.groups) {
    std::vector<Run> runs = group.runs;
    AddRun(runs, 0, group.low);
    std::vector<std::string> parts = PlacedParts(group.terms, base);
    parts.back() += " =";
    for (std::string& part : RunParts(runs, base)) parts.push_back(part);
    WriteFileParts(parts, page);
  }
}

std::string CountedWords(const DigitQuery& query, int base) {
  switch (query.kind) {
    case CountedKind::kAbove: return "цифр больше " + DigitText(query.digit, base);
    case CountedKind::kNonzero: return "цифр, отличных от нуля";
    case CountedKind::kZeros: return "нулей";
    case CountedKind::kDigit: break;
  }
  if (query.digit == 0) return "нулей";
  if (query.digit == 1) return "единиц";
  return "цифр " + DigitText(query.digit, base);
}

// The count over the groups, "единиц: 1 + 2012 = 2013"; zeros as the length
// of the record less its other digits, since the places between the groups are zeros.
long long WriteCount(const Layout& layout, const DigitQuery& query, int base, TextSink& page) {
  page.WriteLine();
  const bool zeros = Counts(query, 0) && (query.kind == CountedKind::kZeros || query.kind == CountedKind::kDigit);
  const DigitQuery nonzero{CountedKind::kNonzero, 0};
  std::vector<std::string> parts{CountedWords(zeros ? nonzero : query, base) + ":"};
  long long count = 0;
  for (const Group& group : layout.groups) {
    const long long in_group = CountInRuns(group.runs, zeros ? nonzero : query);
    parts.push_back((count == 0 && parts.size() == 1 ? "" : "+ ") + std::to_string(in_group));
    count += in_group;
  }
  if (layout.groups.size() > 1) parts.push_back("= " + std::to_string(count));
  WriteFileParts(parts, page);
  if (!zeros) return count;
  const Group& top = layout.groups.front();
  long long length = top.low;
  for (const Run& run : top.runs) length += run.length;
  WriteWords(FileText("всего цифр в записи: " + std::to_string(length)), page);
  WriteWords(FileText("нулей: " + std::to_string(length) + " - " + std::to_string(count) + " = " +
                      std::to_string(length - count)),
             page);
  return length - count;
}

DigitCountResult SolveDigitCountSteps(const PowerSum& sum, const DigitQuery& query, TextSink& page) {
  const int base = sum.base;
  page.WriteLine(
      FileText("значение выражения записано в системе счисления с основанием " + std::to_string(base) + ":"));
  WriteFileParts(SumParts(sum.terms, &IsNegativeTerm, &TermText), page);
  WriteWords(FileText(QueryWords(query, base)), page);
  WriteRewriting(sum, page);
  std::vector<PlacedTerm> placed;
  for (const PowerTerm& term : sum.terms) placed.push_back(Placed(term, base));
  std::stable_sort(placed.begin(), placed.end(),
                   [](const PlacedTerm& a, const PlacedTerm& b) { return a.place > b.place; });
  const std::vector<PlacedTerm> gathered = Gathered(placed, base);
  page.WriteLine();
  WriteWords(FileText("по убыванию степеней:"), page);
  std::vector<std::string> parts = PlacedParts(placed, base);
  parts.front() = "X = " + parts.front();
  const std::vector<std::string> gathered_parts = PlacedParts(gathered, base);
  if (gathered_parts != PlacedParts(placed, base)) {
    parts.push_back("= " + gathered_parts.front());
    parts.insert(parts.end(), gathered_parts.begin() + 1, gathered_parts.end());
  }
  WriteFileParts(parts, page);
  const Layout layout = LayOut(gathered, base);
  WriteGroups(layout, base, page);
  DigitCountResult result;
  result.count = WriteCount(layout, query, base, page);
  page.WriteLine();
  WriteAnswer(std::to_string(result.count), page);
  return result;
}

}  // namespace
}  // namespace digit_count_steps

PowerSumVerdict ParsePowerSum(int base, std::string_view text) {
  return digit_count_steps::ParsePowerSumSteps(base, text);
}

QueryDigitVerdict ParseQueryDigit(int base, std::string_view text) {
  return digit_count_steps::ParseQueryDigitSteps(base, text);
}

DigitCountResult SolveDigitCount(const PowerSum& sum, const DigitQuery& query, TextSink& page) {
  return digit_count_steps::SolveDigitCountSteps(sum, query, page);
}

}  // namespace radix
