/*
 * Drives the machine code operation through its menu, number prompt and closing message, and
 * checks the report it leaves. Convert queues all the keys in the order in which the operation
 * reads them: the menu choice, the number, then the closing key.
 */
#include "convert/machine_codes.h"

#include "common/reports.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "testing/program_test.h"

namespace {

class MachineCodesTest : public ProgramTest {
 protected:
  // Chooses the item of the code question, types the number and answers the closing message with key.
  std::string Convert(int item, const std::string& line, int key = 'x') {
    // The first item is selected at the start, so item 3 needs two presses of Down, each made of
    // two codes.
    for (int i = 1; i < item; ++i) console.AddKeys({Key::Extended, Key::Down});
    console.AddKeys({Key::Enter});
    console.TypeLine(line);
    console.AddKeys({key});
    EXPECT_EQ(Run([] { ConvertToMachineCode(); }), -1);
    return ReadFileBytes("output" + std::to_string(ReportCounter) + ".txt");
  }
};

TEST_F(MachineCodesTest, AsksWhichCodeOnItsOwnScreen) {
  // Colours unlike the usual ones show that the menu takes them from Settings.
  Settings.InfoColor = 11;
  Settings.MainColor = 2;
  console.AddKeys({Key::Esc});
  EXPECT_EQ(Run([] { ConvertToMachineCode(); }), -1);
  // The heading starts in column 30, hence 29 blanks before it.
  EXPECT_EQ(ScreenRow(1), std::string(29, ' ') + "Какой код нужен?");
  EXPECT_EQ(ColorAt(30, 1), 11);
  EXPECT_EQ(ScreenRow(2), "   Прямой код числа");
  EXPECT_EQ(ScreenRow(3), "   Дополнительный код числа");
  EXPECT_EQ(ScreenRow(4), "   Обратный код числа");
  EXPECT_EQ(ColorAt(4, 2), 2);
  // Esc leaves without a report
  EXPECT_EQ(SelectionQueue, "1/");
  EXPECT_EQ(ReportCounter, 0);
  EXPECT_FALSE(FileExists("output1.txt"));
}

TEST_F(MachineCodesTest, WorkedExampleWithTheConversionSteps) {
  // -5.25 is -101.01 in binary. The sign becomes 1, the bits invert to 010.10, and adding one in
  // the last place gives 010.11.
  EXPECT_EQ(Convert(2, "-5.25", Key::Enter),
            WindowsLines({"дано число: -5.250", "", "переводим число -5.250 в двоичную систему счисления", "",
                          "1) перевод целой части", "", "5|2", " ---", "1|2|2", "  ---", " 0|1", "",
                          "целая часть двоичного числа равна: -101", "", "2) перевод дробной части", "",
                          " 0.250", "-------", "0.500|0", "0.000|1", "", "двоичное число равно: -101.01", "",
                          "получили код: 1.010.11"}));
  EXPECT_EQ(SelectionQueue, "1/7/");
  EXPECT_EQ(ScreenRow(1), "введите десятичное число: -5.25");
  EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл output1.txt");
}

TEST_F(MachineCodesTest, EachItemGivesItsCode) {
  // In menu order: direct keeps the bits, complement inverts them and adds one in the last place,
  // inverse only inverts them.
  const std::string ending[] = {"получили код: 1.101.01", "получили код: 1.010.11", "получили код: 1.010.10"};
  for (int item = 1; item <= 3; ++item) {
    std::string report = Convert(item, "-5.25");
    std::string expected = WindowsLines({ending[item - 1]});
    // Stops the test if the report is too short, because the subtraction below would wrap round.
    ASSERT_GE(report.size(), expected.size());
    EXPECT_EQ(report.substr(report.size() - expected.size()), expected) << "item " << item;
  }
}

TEST_F(MachineCodesTest, ZeroNeedsNoConversionSteps) {
  // At three decimals 0.0004 is cut to 0.000, so it counts as zero and gets the code 0.0 without a
  // ladder.
  EXPECT_EQ(Convert(2, "0.0004"), WindowsLines({"дано число: 0.000", "", "получили код: 0.0"}));
  Settings.Precision = 0;
  EXPECT_EQ(Convert(3, "0"), WindowsLines({"дано число: 0", "", "получили код: 0.0"}));
}

TEST_F(MachineCodesTest, EscEndsTheProgramAnyOtherKeyReturnsToTheMenu) {
  Convert(1, "0", Key::Esc);
  EXPECT_EQ(SelectionQueue, "7/");
  Convert(1, "0", 'q');
  EXPECT_EQ(SelectionQueue, "1/");
}

}  // namespace
