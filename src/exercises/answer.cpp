#include "exercises/answer.h"

#include "core/code_pages.h"
#include "core/exam_answer_comparison.h"
#include "core/periodic_fraction.h"

namespace radix {

namespace {

AnswerVerdict CompareCodeIn(std::string_view stated, std::string_view answer, int, int, bool) {
  return CompareCode(stated, answer, '1');
}
AnswerVerdict CompareDirectCodeIn(std::string_view stated, std::string_view answer, int, int, bool) {
  return CompareCode(stated, answer, '0');
}
AnswerVerdict CompareCodesIn(std::string_view stated, std::string_view answer, int base, int, bool) {
  return CompareCodes(stated, answer, base);
}
AnswerVerdict CompareTextIn(std::string_view stated, std::string_view answer, int, int, bool) {
  return CompareText(stated, answer);
}
AnswerVerdict CompareSizeIn(std::string_view stated, std::string_view answer, int, int, bool) {
  return CompareSize(stated, answer);
}
AnswerVerdict CompareWordIn(std::string_view stated, std::string_view answer, int, int, bool) {
  return CompareWord(stated, answer);
}

// The exact value as a numeral of the base, or "" when its period is too long to write.
std::string ExactNumeral(const Real& exact, int base) {
  const PeriodicFraction fraction = FindPeriod(base, exact);
  return fraction.kind == FractionKind::kTooLong ? "" : fraction.numeral;
}

}  // namespace

const AnswerForm kNumberAnswer{CompareNumber, "это не число", true};
const AnswerForm kCodeAnswer{CompareCodeIn, "это не двоичный код", false};
const AnswerForm kDirectCodeAnswer{CompareDirectCodeIn, "это не двоичный код", false};
const AnswerForm kCodesAnswer{CompareCodesIn, "это не коды", true};
const AnswerForm kTextAnswer{CompareTextIn, "это не число", true};
const AnswerForm kSizeAnswer{CompareSizeIn, "это не число байт или бит", false};
const AnswerForm kWordAnswer{CompareWordIn, "это не слово", false};

Answer AnswerOf(const AnswerForm& form, int base, const WrittenAnswer& written, std::optional<Real> exact) {
  return {&form, base, WindowsToUtf8(written.result), std::move(exact), written.line};
}

AnswerVerdict Judge(const Answer& answer, std::string_view pupil, int precision, bool period_asked) {
  const AnswerVerdict verdict = answer.form->compare(answer.result, pupil, answer.base, precision, period_asked);
  if (verdict.match != AnswerMatch::kWrong || !answer.exact) return verdict;
  const std::string exact = ExactNumeral(*answer.exact, answer.base);
  if (!exact.empty() &&
      CompareNumber(exact, pupil, answer.base, precision, period_asked).match == AnswerMatch::kRight) {
    return {AnswerMatch::kRight, {}};
  }
  return verdict;
}

std::string VerdictText(const AnswerVerdict& verdict) {
  if (verdict.match == AnswerMatch::kRight) return "верно";
  return "неверно: " + verdict.reason;
}

std::string UnreadableText(const Answer& answer, std::string_view pupil) {
  const std::string base_words = answer.form->in_base ? WindowsToUtf8(InBaseWords(answer.base)) : "";
  return "ответ «" + std::string(pupil) + "»: " + answer.form->not_readable + base_words;
}

}  // namespace radix
