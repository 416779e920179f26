#include "ui/messages.h"

#include <string>
#include <vector>

#include "core/code_pages.h"
#include "core/self_check.h"
#include "core/text_sink.h"
#include "testing/session_test.h"

namespace radix {

namespace {

// Gives the settings fixed colours that differ from one another (main 2, error 12, info 11), so
// that a mixed-up colour shows in the checks.
class MessagesTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    settings = {2, 12, 11, 3};
  }
};

TEST_F(MessagesTest, ErrorLineInErrorColourThenMainColour) {
  console.Write(ScreenText("введите: "));
  ShowError(session, ScreenText("ОШИБКА, введено не число"));
  EXPECT_EQ(ScreenRow(1), "введите: ОШИБКА, введено не число");
  // The prompt takes nine columns, so the error text begins at column 10 of the same row.
  EXPECT_EQ(ColorAt(10, 1), 12);
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.Screen().Color(), 2);
}

TEST_F(MessagesTest, CompletionTakesThreeLinesWithTheWordsOfItsKind) {
  const std::pair<CompletionKind, const char*> kinds[] = {
      {CompletionKind::kConversion, "перевести ещё число"},
      {CompletionKind::kAddition, "сложить ещё два числа"},
      {CompletionKind::kMultiplication, "перемножить ещё два числа"},
      {CompletionKind::kDivision, "поделить ещё два числа"},
      {CompletionKind::kEncoding, "закодировать ещё текст"},
      {CompletionKind::kDecoding, "декодировать ещё коды"},
  };
  for (const auto& [kind, words] : kinds) {
    console.Clear();
    console.WriteLine("operation");
    ShowCompletion(session, "output7.txt", kind, FileText("Ответ: 12 в десятичной системе = 1100 в двоичной системе"));
    EXPECT_EQ(ScreenRow(2), "Ответ: 12 в десятичной системе = 1100 в двоичной системе");
    EXPECT_EQ(ScreenRow(3), "Операция выполнена успешно, результат - файл output7.txt");
    EXPECT_EQ(ScreenRow(4), std::string("Нажми Enter, чтобы ") + words + ", Esc для выхода или другую");
    EXPECT_EQ(ScreenRow(5), "клавишу, чтобы продолжить");
    EXPECT_EQ(ScreenRow(6), "Пробел - посмотреть решение");
    EXPECT_EQ(ColorAt(1, 2), 11);
    EXPECT_EQ(ColorAt(1, 3), 2);
    EXPECT_EQ(ColorAt(46, 3), 11);
    EXPECT_EQ(ColorAt(1, 4), 2);
    EXPECT_EQ(ColorAt(1, 6), 2);
    EXPECT_EQ(console.Screen().Color(), 2);
  }
}

// The whole answer, wrapped at blanks (a word longer than a row at the row's
// end) over up to five rows; a longer one ends with a note on the fifth. A
// character the screen lacks is its number.
TEST_F(MessagesTest, TheAnswerLineIsWrappedOverUpToFiveRows) {
  const std::string ones(80, '1');
  const std::string cut = "... (полностью - в отчёте)";  // 26 columns
  const struct {
    std::string answer;
    std::vector<std::string> rows;
  } cases[] = {
      {"Ответ: " + std::string(73, '1'), {"Ответ: " + std::string(73, '1')}},
      {"Ответ: 1000000 в десятичной системе = 11110100001001000000 в двоичной системе счисления",
       {"Ответ: 1000000 в десятичной системе = 11110100001001000000 в двоичной системе", "счисления"}},
      {"Ответ: " + std::string(73, '1') + " 2", {"Ответ: " + std::string(73, '1'), "2"}},
      {"Ответ: " + ones + "11 в двоичной системе", {"Ответ:", ones, "11 в двоичной системе"}},
      {"Ответ: " + ones + ones + ones + ones, {"Ответ:", ones, ones, ones, ones}},
      {"Ответ: " + ones + ones + ones + ones + "1", {"Ответ:", ones, ones, ones, std::string(54, '1') + cut}},
      {"Ответ: коды: 171 = «, 136 = €", {"Ответ: коды: 171 = U+00AB, 136 = U+20AC"}},
  };
  for (const auto& c : cases) {
    console.Clear();
    ShowCompletion(session, "output1.txt", CompletionKind::kEncoding, FileText(c.answer));
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(ScreenRow(i + 1), c.rows[i]) << c.answer;
      EXPECT_EQ(ColorAt(1, i + 1), 11) << c.answer;
    }
    EXPECT_EQ(ScreenRow(c.rows.size() + 1), "Операция выполнена успешно, результат - файл output1.txt") << c.answer;
  }
  console.Clear();
  ShowCompletion(session, "output1.txt", CompletionKind::kDivision, "");
  EXPECT_EQ(ScreenRow(1), "Операция выполнена успешно, результат - файл output1.txt");
}

TEST_F(MessagesTest, MismatchGoesToTheReportAndTheScreenAndLeavesTheKeyUnread) {
  const std::vector<std::string> lines = {"ОШИБКА, полученный результат не совпал с результатом операции в",
                                          "десятичной системе. Пожалуйста, сообщите мне об этом, указав, какие",
                                          "использовались операции, числа и прочие параметры."};
  StringSink report;
  WriteMismatch(report);
  ASSERT_EQ(report.Lines().size(), 3u);
  // The report must hold the file form of the same sentences that the screen shows further down.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(report.Lines()[i], FileText(lines[i]));
  // Queued beforehand so that the wait finds a key at once; the last check wants it still unread.
  console.AddKeys({Key::Esc});
  ShowMismatch(session, FileText("Ответ: 1 / 3 = 0.(01) в двоичной системе"));
  EXPECT_EQ(ScreenRow(1), "Ответ: 1 / 3 = 0.(01) в двоичной системе");
  EXPECT_EQ(ColorAt(1, 1), 11);
  for (int row = 2; row <= 4; ++row) {
    EXPECT_EQ(ScreenRow(row), lines[row - 2]);
    EXPECT_EQ(ColorAt(1, row), 12);
  }
  EXPECT_EQ(ScreenRow(5), "Пробел - посмотреть решение");
  EXPECT_EQ(console.Screen().Color(), 2);
  EXPECT_EQ(console.KeysLeft(), 1u);
}

// The fatal screens wait for one key press and return.
TEST_F(MessagesTest, FatalScreensWaitForAKeyAndReturn) {
  console.WriteLine("5 / 0");
  // One press of a function key gives two codes, and the wait has to consume both.
  console.AddKeys({Key::Extended, Key::F1});
  // Run gives -1 when the call comes back by itself, in contrast to a run that was stopped.
  EXPECT_EQ(Run([&] { ShowDivisionByZero(session); }), -1);
  EXPECT_EQ(ScreenRow(1), "5 / 0");
  EXPECT_EQ(ScreenRow(2), "ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!");
  EXPECT_EQ(ColorAt(1, 2), 12);
  EXPECT_EQ(console.KeysLeft(), 0u);

  console.AddKeys({'x'});
  EXPECT_EQ(Run([&] { ShowDamagedHelpFile(session); }), -1);
  // Row 1 although the earlier message was still on the screen: this one clears it first.
  EXPECT_EQ(ScreenRow(1), "ОШИБКА, файл help.dat пуст или повреждён. Справка недоступна.");
  EXPECT_EQ(ScreenRow(2), "");
  EXPECT_EQ(ColorAt(1, 1), 12);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace

}  // namespace radix
