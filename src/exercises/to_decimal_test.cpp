#include "exercises/to_decimal.h"

#include "testing/exercise_test.h"

namespace {

using ToDecimalTest = ExerciseTest;

std::string Report(const std::string& given, const std::string& expansion) {
  return WindowsLines({"дано число: " + given, "", "переводим число в десятичную систему счисления", "", expansion});
}

TEST_F(ToDecimalTest, WorkedExampleOnItsOwnScreen) {
  console.TypeLine("2");
  console.TypeLine("101.1");
  EXPECT_EQ(RunItem(1, 2, Key::Enter), Report("101.1", "X = 2 ^ -1 + 2 ^ 0 + 2 ^ 2 = 5.500"));
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-16): 2");
  EXPECT_EQ(ScreenRow(2), "введите двоичное число: 101.1");
  EXPECT_EQ(ScreenRow(3), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(queue.Path(), "1/2/");
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
}

TEST_F(ToDecimalTest, Reports) {
  const struct {
    const char* base;
    std::string typed;
    std::string given;
    const char* expansion;
  } cases[] = {
      // given as typed without the blanks around it
      {"10", "  12,5 ", "12,5", "X = 5 * 10 ^ -1 + 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.500"},
      {"16", "1", "1", "X = 1 * 16 ^ 0 = 1.000"},
      {"10", "0.1234", "0.1234", "X = 4 * 10 ^ -4 + 3 * 10 ^ -3 + 2 * 10 ^ -2 + 1 * 10 ^ -1 = 0.123"},
      {"2", "-0", "-0", "X = - () = 0.000"},
  };
  for (const auto& c : cases) {
    console.TypeLine(c.base);
    console.TypeLine(c.typed);
    EXPECT_EQ(RunItem(1, 2), Report(c.given, c.expansion)) << c.typed;
  }
}

TEST_F(ToDecimalTest, LongNumbersAreExact) {
  const struct {
    const char* base;
    std::string typed;
    const char* ending;
  } cases[] = {
      {"2", std::string(40, '1'), "2 ^ 38 + 2 ^ 39 = 1099511627775.000"},
      {"16", "123456789ABCDEF", "1 * 16 ^ 14 = 81985529216486895.000"},
  };
  for (const auto& c : cases) {
    console.TypeLine(c.base);
    console.TypeLine(c.typed);
    EXPECT_TRUE(RunItem(1, 2).ends_with(WindowsLines({c.ending}))) << c.typed;
  }
}

}  // namespace
