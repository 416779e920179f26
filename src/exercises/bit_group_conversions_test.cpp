#include "exercises/bit_group_conversions.h"

#include "platform/text_file.h"
#include "testing/exercise_test.h"

namespace {

using BitGroupConversionsTest = ExerciseTest;

std::string Report(const std::string& given, const char* base_name, const std::string& answer) {
  return WindowsLines({"дано число: " + given, "", std::string("переводим число в ") + base_name +
                       "ичную систему счисления", "", "X = " + answer});
}

TEST_F(BitGroupConversionsTest, EachItemAsksItsBaseAndWritesItsReport) {
  const struct {
    int item;
    std::string typed;
    const char* prompt;
    const char* base_name;
    std::string answer;
  } cases[] = {
      {3, "-1101.01", "введите двоичное число: -1101.01", "шестнадцатер", "-D.4"},
      {4, "-1101.01", "введите двоичное число: -1101.01", "восьмер", "-15.2"},
      {5, "-A.8", "введите шестнадцатеричное число: -A.8", "дво", "-1010.1"},
      {6, "17.4", "введите восьмеричное число: 17.4", "дво", "1111.1"},
      // a comma is given as typed and read as the point
      {4, "1,1", "введите двоичное число: 1,1", "восьмер", "1.4"},
      {3, "-,1", "введите двоичное число: -,1", "шестнадцатер", "-.8"},
      {6, "1,1", "введите восьмеричное число: 1,1", "дво", "1.001"},
      {5, "-,8", "введите шестнадцатеричное число: -,8", "дво", "-.1"},
      // the longest numbers keep all their digits
      {3, std::string(255, '1'), nullptr, "шестнадцатер", "7" + std::string(63, 'F')},
      {5, std::string(64, 'F'), nullptr, "дво", std::string(256, '1')},
  };
  for (const auto& c : cases) {
    console.TypeLine(c.typed);
    EXPECT_EQ(RunItem(1, c.item, Key::Enter), Report(c.typed, c.base_name, c.answer)) << c.typed;
    EXPECT_EQ(queue.Path(), "1/" + std::to_string(c.item) + "/");
    if (c.prompt == nullptr) continue;
    EXPECT_EQ(ScreenRow(1), c.prompt);
    EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл " + reports.CurrentName());
    EXPECT_EQ(ScreenRow(3), "Нажми Enter, чтобы перевести ещё число, Esc для выхода или другую");
  }
}

TEST_F(BitGroupConversionsTest, NothingIsReportedBeforeTheNumberIsAccepted) {
  for (int item : {4, 6}) {
    console.TypeLine(item == 4 ? "102" : "18");
    // the keys run out at the repeated prompt
    EXPECT_EQ(Run([&] { RunExercise(session, *FindExercise(1, item), queue); }), 1);
    EXPECT_TRUE(FileExists(reports.CurrentName()));  // the report's name is taken at once
    EXPECT_EQ(ReadFileBytes(reports.CurrentName()), "");
  }
}

}  // namespace
