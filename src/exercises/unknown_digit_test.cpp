#include "exercises/unknown_digit.h"

#include <sstream>

#include "app/task_file.h"
#include "core/digits.h"
#include "exercises/exam_inputs.h"
#include "testing/drawn_words.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using UnknownDigitTest = ExerciseTest;

DigitExpression ExpressionOf(int base, const std::string& text) { return ParseDigitExpression(base, text).expression; }

TEST_F(UnknownDigitTest, TheExamsTaskThroughTheMenu) {
  console.TypeLine("15");
  console.TypeLine("123x5 + 1x233");
  console.TypeLine("14");
  console.TypeLine("1");
  RunItem(4, 6, Key::Enter);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink&) {
              SolveUnknownDigits(ExpressionOf(15, "123x5 + 1x233"), 14, false, report);
            }));
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-36): 15");
  EXPECT_EQ(ScreenRow(2), "введите выражение с неизвестной цифрой x (и y): 123x5 + 1x233");
  EXPECT_EQ(ScreenRow(3), "введите число, которому должно быть кратно значение: 14");
  EXPECT_EQ(ScreenRow(4), "искать 1 - наименьшие цифры, 2 - наибольшие: 1");
  EXPECT_EQ(ScreenRow(5), "Ответ: x = 4; (123x5 + 1x233) / 14 = 8767");
  EXPECT_EQ(ScreenRow(6), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(7), "Нажми Enter, чтобы решить ещё задачу, Esc для выхода или другую");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(UnknownDigitTest, TheMenuAsksAgainForWhatItRefuses) {
  for (const char* line : {"37", "12", "12x + 1z", "12x + 1y", "0", "6", "3", "2"}) console.TypeLine(line);
  UnknownDigitRequest request;
  EXPECT_EQ(Run([&] { request = AskUnknownDigit(session, {}); }), -1);
  EXPECT_EQ(request.expression.base, 12);
  EXPECT_TRUE(request.expression.has_y);
  EXPECT_EQ(request.multiple, 6);
  EXPECT_TRUE(request.greatest);
  EXPECT_EQ(ScreenRow(2), "ОШИБКА, нужно целое число от 2 до 36");
}

// The command line's and the task line's words give the same request: the
// expression the words after BASE, the options in the choices.
TEST(UnknownDigitParse, TakesTheWordsAndTheOptions) {
  const std::vector<std::string> split{"15", "123x5", "+", "1x233"};
  const std::vector<std::string> whole{"15", "123x5 + 1x233"};
  const GivenOption options[] = {{"--multiple-of", "14"}, {"--greatest", ""}};
  for (const auto& words : {split, whole}) {
    const UnknownDigitRequest request = ParseUnknownDigit(words, {.options = options});
    EXPECT_EQ(request.expression.numerals.size(), 2u);
    EXPECT_EQ(request.multiple, 14);
    EXPECT_TRUE(request.greatest);
  }
  const GivenOption multiple[] = {{"--multiple-of", "14"}};
  const GivenOption zero[] = {{"--multiple-of", "0"}};
  const struct {
    std::vector<std::string> words;
    std::span<const GivenOption> options;
    const char* refusal;
  } cases[] = {
      {{"15", "123x5"}, {}, "unknown-digit: нужен параметр --multiple-of M, число, которому кратно значение"},
      {{"15", "123x5"}, zero, "--multiple-of «0»: ОШИБКА, нужно целое число от 1 до 1000000"},
      {{"37", "123x5"}, multiple, "основание «37»: ОШИБКА, нужно целое число от 2 до 36"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseUnknownDigit(c.words, {.options = c.options}); }), c.refusal) << c.words[0];
  }
  EXPECT_NE(RefusalOf([&] { ParseUnknownDigit(std::vector<std::string>{"15", "12345"}, {.options = multiple}); }), "");
}

// The digits and the quotient as brute force finds them: every digit tried
// in order, the unknowns in a leading place never 0.
std::string BruteForceResult(const DrawnWords& drawn) {
  const int base = std::stoi(drawn[0]);
  const long long multiple = std::stoll(drawn[2].substr(drawn[2].find('=') + 1));
  const bool greatest = drawn.size() > 3;
  std::vector<std::string> numerals;
  std::istringstream words(drawn[1]);
  for (std::string word; words >> word;) {
    if (word != "+") numerals.push_back(word);
  }
  const bool has_y = drawn[1].find('y') != std::string::npos;
  const auto value = [&](int x, int y) -> std::optional<BigInt> {
    BigInt sum = 0;
    for (const std::string& numeral : numerals) {
      BigInt number = 0;
      for (size_t i = 0; i < numeral.size(); ++i) {
        const int digit = numeral[i] == 'x' ? x : numeral[i] == 'y' ? y : DigitValueOrNone(numeral[i]);
        if (i == 0 && digit == 0) return std::nullopt;
        number = number * base + digit;
      }
      sum += number;
    }
    return sum;
  };
  for (int i = 0; i < base; ++i) {
    const int x = greatest ? base - 1 - i : i;
    for (int j = 0; j < (has_y ? base : 1); ++j) {
      const int y = greatest ? base - 1 - j : j;
      const std::optional<BigInt> sum = value(x, y);
      if (!sum || *sum % BigInt(multiple) != 0) continue;
      const std::string digits = "x = " + std::to_string(x) + (has_y ? ", y = " + std::to_string(y) : "");
      return digits + "; " + (*sum / BigInt(multiple)).str();
    }
  }
  return "такой цифры нет";
}

// Every drawn task solves from its task line to the digits and quotient that
// brute force finds, and its answer is right in radix check, a wrong quotient not.
TEST(DrawUnknownDigitTest, DrawsSolvableTasksWhoseAnswerBruteForceAgrees) {
  for (const bool second_unknown : {false, true}) {
    const size_t different =
        ForEachDraw(DrawUnknownDigit, {.second_unknown = second_unknown}, [&](const DrawnWords& d) {
          const int base = std::stoi(d[0]);
          EXPECT_TRUE(base >= 9 && base <= 23) << d[0];
          EXPECT_EQ(d[1].find('y') != std::string::npos, second_unknown) << d[1];
          const Solution solution = SolutionOf(TaskRequest("unknown-digit " + JoinedWords(d), 3, false));
          EXPECT_EQ(solution.answer.result, BruteForceResult(d)) << d[1];
          EXPECT_NE(solution.answer.result, "такой цифры нет") << d[1];
          EXPECT_EQ(Judge(solution.answer, solution.answer.result, 3).match, AnswerMatch::kRight);
          EXPECT_EQ(Judge(solution.answer, solution.answer.result + "1", 3).match, AnswerMatch::kWrong);
        });
    EXPECT_GT(different, 9900u);
  }
}

}  // namespace

}  // namespace radix
