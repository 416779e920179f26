#include "shell/sub_menus.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/reports.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "testing/program_test.h"
#include "testing/report_lines.h"

namespace {

using Lines = std::vector<std::string>;
using SubMenusTest = ProgramTest;

// Whether the report holds the expected lines in this order, others between
// them allowed. An expected line beginning with "*" is matched by its end.
bool HoldsInOrder(const Lines& report, const Lines& expected, std::string& missing) {
  auto at = report.begin();
  for (const std::string& line : expected) {
    at = std::find_if(at, report.end(), [&](const std::string& have) {
      if (line.empty() || line[0] != '*') return have == line;
      const std::string end = line.substr(1);
      return have.size() >= end.size() && have.compare(have.size() - end.size(), end.size(), end) == 0;
    });
    if (at == report.end()) {
      missing = line;
      return false;
    }
    ++at;
  }
  return true;
}

// The rows of 0.2 multiplied by 2 again and again, for 18 digits.
Lines RowsOfTwoTenths() {
  const Lines cycle = {"0.400|0", "0.800|0", "0.600|1", "0.200|1"};
  Lines rows = {" 0.200", "-------"};
  for (int j = 0; j < 18; ++j) rows.push_back(cycle[j % 4]);
  rows.push_back("");
  rows.push_back("двоичное число равно: 0.001100110011001100");
  return rows;
}

// Exercises whose answers were once wrong, with the lines the report must
// hold now. None of them may report a fault of the program.
TEST_F(SubMenusTest, ExercisesGiveExactAnswers) {
  struct Case {
    const char* what;
    std::function<void()> menu;
    const char* item;
    int precision;
    Lines typed;
    Lines expected;
  } cases[] = {
      {"0.2 to base 2", ConversionMenu, "1/", 3, {"2", "0.2"}, RowsOfTwoTenths()},
      {"2147483647 to base 16", ConversionMenu, "1/", 3, {"16", "2147483647"},
       {"целая часть шестнадцатеричного числа равна: 7FFFFFFF", "", "2) перевод дробной части", "", " 0.000",
        "-------", "", "шестнадцатеричное число равно: 7FFFFFFF"}},
      {"10^10 to base 16", ConversionMenu, "1/", 3, {"16", "1e10"},
       {"шестнадцатеричное число равно: 2540BE400"}},
      {"12 digits to base 8", ConversionMenu, "1/", 3, {"8", "123456789012"},
       {"дано число: 123456789012.000", "", "переводим число 123456789012.000 в восьмеричную систему счисления",
        "восьмеричное число равно: 1627646215024"}},
      {"forty 1s in base 2", ConversionMenu, "2/", 3, {"2", std::string(40, '1')},
       {"*2 ^ 38 + 2 ^ 39 = 1099511627775.000"}},
      {"123456789ABCDEF in base 16", ConversionMenu, "2/", 3, {"16", "123456789ABCDEF"},
       {"*1 * 16 ^ 14 = 81985529216486895.000"}},
      {"0.1234 in base 10", ConversionMenu, "2/", 3, {"10", "0.1234"},
       {"X = 4 * 10 ^ -4 + 3 * 10 ^ -3 + 2 * 10 ^ -2 + 1 * 10 ^ -1 = 0.123"}},
      {"-0 in base 2", ConversionMenu, "2/", 3, {"2", "-0"}, {"X = - () = 0.000"}},
      {"0.7 + 0.7 in base 11", ArithmeticMenu, "1/", 3, {"11", "0.7", "0.7"},
       {"0.700 + 0.700 = 1.399", "1.400 = 1.399"}},
      {"12 / 27 at Precision 0", ArithmeticMenu, "5/", 0, {"10", "12", "27"},
       {"окончательный результат равен: 0.44", "*= 0", "12 / 27 = 0", "0 = 0"}},
      {"9528 / 26 in codes", ArithmeticMenu, "7/", 3, {"9528", "26"},
       {"9528.000 / 26000.000 = 0.366", "0.366 = 0.366",
        "с учётом масштабирующего коэффициента 1000: 9528.000 / 26.000 = 366.459"}},
      {"5 / 2 in codes", ArithmeticMenu, "7/", 3, {"5", "2"},
       {"получим числа: 5.000 и 20.000", "окончательный результат равен: 0.01", "5.000 / 20.000 = 0.250",
        "0.250 = 0.250", "с учётом масштабирующего коэффициента 10: 5.000 / 2.000 = 2.500"}},
      {"codes past 2^53 and halves", TextCodingMenu, "4/", 3, {"16", "41.8", "10000000000000041", "-1", "0"},
       {"41.8 = B", "10000000000000041 = A", "-1 = я"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings.Precision = static_cast<uint8_t>(c.precision);
    ForgetReports();
    for (const std::string& line : c.typed) console.TypeLine(line);
    console.AddKeys({'x'});
    SelectionQueue = c.item;
    EXPECT_EQ(Run(c.menu), -1);
    const Lines report = ReportLines("output1.txt");
    std::string missing;
    EXPECT_TRUE(HoldsInOrder(report, c.expected, missing)) << "missing: " << missing;
    EXPECT_TRUE(std::none_of(report.begin(), report.end(),
                             [](const std::string& line) { return line.rfind("ОШИБКА", 0) == 0; }));
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// Random pairs for every operation by way of decimal, at every Precision and
// in every base: the arithmetic in the base is never reported as faulty.
TEST_F(SubMenusTest, RandomExercisesByWayOfDecimalReportNoFault) {
  std::mt19937 random(7);
  auto decimal = [&](int places) {
    std::string text = (random() % 3 == 0 ? "-" : "") + std::to_string(random() % 100000);
    if (places > 0) text += "." + std::to_string(random() % 100000000);
    return text;
  };
  for (int i = 0; i < 400; ++i) {
    const int places = i % 9;
    const char* item = std::vector<const char*>{"1/", "3/", "5/", "7/"}[i % 4];
    Settings.Precision = static_cast<uint8_t>(places);
    ForgetReports();
    if (std::string(item) != "7/") console.TypeLine(std::to_string(2 + random() % 15));
    const std::string x = decimal(places);
    std::string y = decimal(places);
    if (y.find_first_not_of("-0.") == std::string::npos) y = "3";
    console.TypeLine(x);
    console.TypeLine(y);
    console.AddKeys({'x'});
    SelectionQueue = item;
    SCOPED_TRACE(std::string(item) + " " + x + " " + y + " at " + std::to_string(places));
    ASSERT_EQ(Run(ArithmeticMenu), -1);
    const Lines report = ReportLines("output1.txt");
    std::string missing;
    ASSERT_TRUE(HoldsInOrder(report, {"сравним полученный результат с ожидаемым:"}, missing));
    ASSERT_TRUE(std::none_of(report.begin(), report.end(),
                             [](const std::string& line) { return line.rfind("ОШИБКА", 0) == 0; }));
  }
}

}  // namespace
