#include "app/class_results.h"

#include <string>

#include <gtest/gtest.h>

#include "ui/word_arguments.h"

namespace radix {

namespace {

TEST(ClassResultsTest, AFileNamesItsVariantByItsFirstLineOrItsName) {
  struct Case {
    const char* name;
    const char* text;
    const char* pupil;
    int variant;  // 0 for none
    bool variant_line;
  };
  const Case kCases[] = {
      {"Иванов.txt", "вариант 7\n1. 101\n", "Иванов", 7, true},
      {"Иванов.txt", "\xEF\xBB\xBFВариант 12\r\n1. 101\r\n", "Иванов", 12, true},
      {"07 Иванов.txt", "1. 101\n", "Иванов", 7, false},
      {"вариант07-Иванов.txt", "1. 101\n", "Иванов", 7, false},
      {"Вариант 3_Петрова Анна.txt", "", "Петрова Анна", 3, false},
      {"03 Петрова.txt", "вариант 5\n", "03 Петрова", 5, true},  // the first line holds
      {"Петров.txt", "1. 101\n", "Петров", 0, false},
      {"Петров.txt", "вариант семь\n", "Петров", 0, false},
      {"Петров.txt", "вариант 123\n", "Петров", 0, false},
      {"2024 Петров.txt", "1. 1\n", "2024 Петров", 0, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name + std::string(" / ") + c.text);
    const PupilFile file = NamePupilFile(c.name, c.text);
    EXPECT_EQ(file.pupil, c.pupil);
    EXPECT_EQ(file.variant.value_or(0), c.variant);
    EXPECT_EQ(file.variant_line, c.variant_line);
  }
}

TEST(ClassResultsTest, MarksComeFromTheShareRight) {
  const MarkScale scale = MarkScaleArgument("85,65,40");
  EXPECT_EQ(MarkOf(scale, 17, 20), 5);  // 85 % exactly
  EXPECT_EQ(MarkOf(scale, 16, 20), 4);
  EXPECT_EQ(MarkOf(scale, 13, 20), 4);  // 65 %
  EXPECT_EQ(MarkOf(scale, 8, 20), 3);   // 40 %
  EXPECT_EQ(MarkOf(scale, 7, 20), 2);
  EXPECT_EQ(MarkOf(MarkScale{}, 2, 3), 4);  // the default scale, 66.7 %
  EXPECT_EQ(MarkOf(MarkScaleArgument("90,70,50"), 7, 10), 4);
  for (const char* bad : {"", "85,65", "85,65,40,20", "65,85,40", "85,65,65", "101,65,40", "85,-5,1", "a,b,c"}) {
    EXPECT_THROW(MarkScaleArgument(bad), BadInput) << bad;
  }
}

const ClassResults kResults{2,
                            {{"Иванов", 7, {true, false}, 3}, {"Сидоров; Пётр \"младший\"", 2, {true, true}, 5}},
                            {{"Петров", "не указан вариант"}}};

TEST(ClassResultsTest, TheCsvHasABomAndSemicolonsAndQuotesWhatNeedsIt) {
  EXPECT_EQ(ResultsCsv(kResults),
            "\xEF\xBB\xBFУченик;Вариант;1;2;Верно;Оценка;Примечание\r\n"
            "Иванов;7;+;-;1;3;\r\n"
            "\"Сидоров; Пётр \"\"младший\"\"\";2;+;+;2;5;\r\n"
            "Петров;;;;;;не указан вариант\r\n");
}

TEST(ClassResultsTest, TheHtmlCountsEachTaskAndListsTheUnmarked) {
  const std::string html = ResultsHtml(kResults);
  EXPECT_NE(html.find("<tr><td>Иванов</td><td>7</td><td>+</td><td>-</td><td>1</td><td>3</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("Сидоров; Пётр &quot;младший&quot;"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>1</td><td>2</td><td>2</td></tr>\n<tr><td>2</td><td>1</td><td>2</td></tr>"),
            std::string::npos);
  EXPECT_NE(html.find("<li>Петров: не указан вариант</li>"), std::string::npos);
}

}  // namespace

}  // namespace radix
