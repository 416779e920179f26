// The arithmetic exercises on random pairs: none of them may report a fault of
// the program.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "testing/exercise_test.h"
#include "testing/report_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;
using ArithmeticExercisesTest = ExerciseTest;

bool HoldsAFault(const Lines& report) {
  return std::any_of(report.begin(), report.end(),
                     [](const std::string& line) { return line.rfind("ОШИБКА", 0) == 0; });
}

// Random pairs for every exercise by way of decimal, at every precision and in
// every base: the arithmetic in the base is never reported as faulty.
TEST_F(ArithmeticExercisesTest, RandomPairsByWayOfDecimalReportNoFault) {
  std::mt19937 random(7);
  auto decimal = [&](int places) {
    std::string text = (random() % 3 == 0 ? "-" : "") + std::to_string(random() % 100000);
    if (places > 0) text += "." + std::to_string(random() % 100000000);
    return text;
  };
  for (int i = 0; i < 400; ++i) {
    const int places = i % 9;
    const int item = 1 + 2 * (i % 4);
    settings.precision = static_cast<uint8_t>(places);
    ForgetReports();
    if (item != 7) console.TypeLine(std::to_string(2 + random() % 15));
    const std::string x = decimal(places);
    std::string y = decimal(places);
    if (y.find_first_not_of("-0.") == std::string::npos) y = "3";
    console.TypeLine(x);
    console.TypeLine(y);
    console.AddKeys({'x'});
    SCOPED_TRACE(std::to_string(item) + " " + x + " " + y + " at " + std::to_string(places));
    ASSERT_EQ(RunTyped(2, item), Outcome::kDone);
    const Lines report = ReportLines("output1.txt");
    ASSERT_NE(std::find(report.begin(), report.end(), "сравним полученный результат с ожидаемым:"), report.end());
    ASSERT_FALSE(HoldsAFault(report));
  }
}

}  // namespace

}  // namespace radix
