#include "exercises/decode_codes.h"

#include "testing/exercise_test.h"

namespace {

using DecodeCodesTest = ExerciseTest;

TEST_F(DecodeCodesTest, WritesOneLinePerCode) {
  const struct {
    const char* what;
    int item;
    const char* base;
    std::vector<std::string> codes;  // the lines typed, the last one ending the loop
    std::string report;
  } cases[] = {
      {"DOS letter", 3, "16", {"8F", "0"}, WindowsLines({"8F = П"})},
      {"rounded codes and zero by rounding", 3, "10", {"65.5", "0,5", "0.4"},
       WindowsLines({"65.5 = B", "0.5 = SOH"})},
      {"an empty line is asked again", 3, "2", {"", "1000001", "", "0"}, WindowsLines({"1000001 = A"})},
      {"Windows letter", 4, "16", {"C0", "0"}, WindowsLines({"C0 = А"})},
      {"zero first", 4, "8", {"0"}, ""},
  };
  for (const auto& c : cases) {
    console.TypeLine(c.base);
    for (const std::string& code : c.codes) console.TypeLine(code);
    EXPECT_EQ(RunItem(3, c.item, Key::Enter), c.report) << c.what;
    EXPECT_EQ(queue.Path(), "3/" + std::to_string(c.item) + "/");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(DecodeCodesTest, ShowsItsPromptInTwoColours) {
  console.TypeLine("16");
  console.TypeLine("41");
  console.TypeLine("0");
  RunItem(3, 3);
  EXPECT_EQ(ScreenRow(2), "Вводите коды символов по одному (0 для конца):");
  EXPECT_EQ(ColorAt(1, 2), 10);
  EXPECT_EQ(ColorAt(34, 2), 13);
  EXPECT_EQ(ColorAt(45, 2), 10);
  EXPECT_EQ(ScreenRow(3), "введите шестнадцатеричное число: 41");
  EXPECT_EQ(ScreenRow(4), "введите шестнадцатеричное число: 0");
  EXPECT_EQ(ScreenRow(6), "Операция выполнена успешно, результат - файл output1.txt");
}

}  // namespace
