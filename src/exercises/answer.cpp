#include "exercises/answer.h"

#include "core/code_pages.h"
#include "core/exam_answer_comparison.h"
#include "core/periodic_fraction.h"

namespace radix {

namespace {

AnswerVerdict CompareCodeIn(std::string_view stated, std::string_view answer, int, int) {
  return CompareCode(stated, answer);
}
AnswerVerdict CompareCodesIn(std::string_view stated, std::string_view answer, int base, int) {
  return CompareCodes(stated, answer, base);
}
AnswerVerdict CompareTextIn(std::string_view stated, std::string_view answer, int, int) {
  return CompareText(stated, answer);
}
AnswerVerdict CompareSizeIn(std::string_view stated, std::string_view answer, int, int) {
  return CompareSize(stated, answer);
}
AnswerVerdict CompareWordIn(std::string_view stated, std::string_view answer, int, int) {
  return CompareWord(stated, answer);
}

// The exact value as a numeral of the base, or "" when its period is too long to write.
std::string ExactNumeral(const Real& exact, int base) {
  const PeriodicFraction fraction = FindPeriod(base, exact);
  return fraction.kind == FractionKind::kTooLong ? "" : fraction.numeral;
}

}  // namespace

const AnswerForm kNumberAnswer{CompareNumber, "й цифре", "это не число", true};
const AnswerForm kCodeAnswer{CompareCodeIn, "й цифре", "это не двоичный код", false};
const AnswerForm kCodesAnswer{CompareCodesIn, "м коде", "это не коды", true};
const AnswerForm kTextAnswer{CompareTextIn, "м символе", "это не число", true};
const AnswerForm kSizeAnswer{CompareSizeIn, "й цифре", "это не число байт или бит", false};
const AnswerForm kWordAnswer{CompareWordIn, "й букве", "это не слово", false};

Answer AnswerOf(const AnswerForm& form, int base, const WrittenAnswer& written, std::optional<Real> exact) {
  return {&form, base, WindowsToUtf8(written.result), std::move(exact), written.line};
}

AnswerVerdict Judge(const Answer& answer, std::string_view pupil, int precision) {
  const AnswerVerdict verdict = answer.form->compare(answer.result, pupil, answer.base, precision);
  if (verdict.match != AnswerMatch::kWrong || !answer.exact) return verdict;
  const std::string exact = ExactNumeral(*answer.exact, answer.base);
  if (!exact.empty() && CompareNumber(exact, pupil, answer.base, precision).match == AnswerMatch::kRight) {
    return {AnswerMatch::kRight};
  }
  return verdict;
}

std::string VerdictText(const Answer& answer, const AnswerVerdict& verdict) {
  if (verdict.match == AnswerMatch::kRight) return "верно";
  const int place = verdict.first_difference;
  const std::string where =
      place == 0 ? "знак другой" : "первое расхождение в " + std::to_string(place) + "-" + answer.form->place;
  return "неверно: ответ " + answer.result + "; " + where;
}

std::string UnreadableText(const Answer& answer, std::string_view pupil) {
  const std::string base_words = answer.form->in_base ? WindowsToUtf8(InBaseWords(answer.base)) : "";
  return "ответ «" + std::string(pupil) + "»: " + answer.form->not_readable + base_words;
}

}  // namespace radix
