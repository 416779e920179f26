// The arithmetic exercises on answers that were once wrong and on random pairs:
// none of them may report a fault of the program.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/arithmetic_solvers.h"
#include "core/text_sink.h"
#include "testing/exercise_test.h"
#include "testing/report_lines.h"

namespace {

using Lines = std::vector<std::string>;
using ArithmeticExercisesTest = ExerciseTest;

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

bool HoldsAFault(const Lines& report) {
  return std::any_of(report.begin(), report.end(),
                     [](const std::string& line) { return line.rfind("ОШИБКА", 0) == 0; });
}

// By way of decimal the conversions done only for the check go to tempfile.tmp,
// the same lines as the solver's quiet sub-steps.
TEST_F(ArithmeticExercisesTest, ByWayOfDecimalLeavesItsQuietStepsInTheScratchFile) {
  StringSink report;
  StringSink scratch;
  SolveDivisionByDecimal(2, Real(3) / 2, Real(9) / 4, 3, report, scratch);
  ASSERT_FALSE(scratch.Lines().empty());
  std::string scratch_file;
  for (const std::string& line : scratch.Lines()) scratch_file += line + "\r\n";
  console.TypeLine("2");
  console.TypeLine("1.5");
  console.TypeLine("2.25");
  const std::string report_file = RunItem(2, 5);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), scratch_file);
  std::string solver_report;
  for (const std::string& line : report.Lines()) solver_report += line + "\r\n";
  EXPECT_EQ(report_file, solver_report);
}

TEST_F(ArithmeticExercisesTest, ExactAnswers) {
  struct Case {
    const char* what;
    int item;
    int precision;
    Lines typed;
    Lines expected;
  } cases[] = {
      {"0.7 + 0.7 in base 11", 1, 3, {"11", "0.7", "0.7"}, {"0.700 + 0.700 = 1.399", "1.400 = 1.399"}},
      {"12 / 27 at Precision 0", 5, 0, {"10", "12", "27"},
       {"окончательный результат равен: 0.44", "*= 0", "12 / 27 = 0", "0 = 0"}},
      {"9528 / 26 in codes", 7, 3, {"9528", "26"},
       {"9528.000 / 26000.000 = 0.366", "0.366 = 0.366",
        "с учётом масштабирующего коэффициента 1000: 9528.000 / 26.000 = 366.459"}},
      {"5 / 2 in codes", 7, 3, {"5", "2"},
       {"получим числа: 5.000 и 20.000", "окончательный результат равен: 0.01", "5.000 / 20.000 = 0.250",
        "0.250 = 0.250", "с учётом масштабирующего коэффициента 10: 5.000 / 2.000 = 2.500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.Precision = static_cast<uint8_t>(c.precision);
    ForgetReports();
    for (const std::string& line : c.typed) console.TypeLine(line);
    console.AddKeys({'x'});
    EXPECT_EQ(RunTyped(2, c.item), Outcome::kDone);
    const Lines report = ReportLines("output1.txt");
    std::string missing;
    EXPECT_TRUE(HoldsInOrder(report, c.expected, missing)) << "missing: " << missing;
    EXPECT_FALSE(HoldsAFault(report));
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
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
    settings.Precision = static_cast<uint8_t>(places);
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
    std::string missing;
    ASSERT_TRUE(HoldsInOrder(report, {"сравним полученный результат с ожидаемым:"}, missing));
    ASSERT_FALSE(HoldsAFault(report));
  }
}

}  // namespace
