#include "exercises/machine_code.h"

#include "platform/text_file.h"
#include "testing/exercise_test.h"

namespace {

class MachineCodeTest : public ExerciseTest {
 protected:
  // Chooses the item of the code question, types the number and answers the closing message with key.
  std::string Convert(int item, const std::string& line, int key = 'x') {
    for (int i = 1; i < item; ++i) console.AddKeys({Key::Extended, Key::Down});
    console.AddKeys({Key::Enter});
    console.TypeLine(line);
    return RunItem(1, 7, key);
  }
};

TEST_F(MachineCodeTest, AsksWhichCodeOnItsOwnScreenAndEscLeaves) {
  settings.InfoColor = 11;
  settings.MainColor = 2;
  queue.Replace("9/");
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunExercise(session, *FindExercise(1, 7), queue), Outcome::kLeft);
  EXPECT_EQ(ScreenRow(1), std::string(29, ' ') + "Какой код нужен?");
  EXPECT_EQ(ColorAt(30, 1), 11);
  EXPECT_EQ(ScreenRow(2), "   Прямой код числа");
  EXPECT_EQ(ScreenRow(3), "   Дополнительный код числа");
  EXPECT_EQ(ScreenRow(4), "   Обратный код числа");
  EXPECT_EQ(ColorAt(4, 2), 2);
  EXPECT_EQ(queue.Path(), "1/");
  EXPECT_EQ(reports.CurrentName(), "");
  EXPECT_FALSE(FileExists("output1.txt"));
}

TEST_F(MachineCodeTest, WorkedExampleWithTheConversionSteps) {
  EXPECT_EQ(Convert(2, "-5.25", Key::Enter),
            WindowsLines({"дано число: -5.250", "", "переводим число -5.250 в двоичную систему счисления", "",
                          "1) перевод целой части", "", "5|2", " ---", "1|2|2", "  ---", " 0|1", "",
                          "целая часть двоичного числа равна: -101", "", "2) перевод дробной части", "",
                          " 0.250", "-------", "0.500|0", "0.000|1", "", "двоичное число равно: -101.01", "",
                          "получили код: 1.010.11"}));
  EXPECT_EQ(queue.Path(), "1/7/");
  EXPECT_EQ(ScreenRow(1), "введите десятичное число: -5.25");
  EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл output1.txt");
}

TEST_F(MachineCodeTest, EachItemGivesItsCode) {
  const char* ending[] = {"получили код: 1.101.01", "получили код: 1.010.11", "получили код: 1.010.10"};
  for (int item = 1; item <= 3; ++item) {
    EXPECT_TRUE(Convert(item, "-5.25").ends_with(WindowsLines({ending[item - 1]}))) << "item " << item;
  }
}

TEST_F(MachineCodeTest, ZeroNeedsNoConversionSteps) {
  EXPECT_EQ(Convert(2, "0.0004"), WindowsLines({"дано число: 0.000", "", "получили код: 0.0"}));
  settings.Precision = 0;
  EXPECT_EQ(Convert(3, "0"), WindowsLines({"дано число: 0", "", "получили код: 0.0"}));
}

}  // namespace
