#include "app/task_form.h"

#include <gtest/gtest.h>

#include "app/solve_exercises.h"
#include "app/task_file.h"
#include "exercises/exercise_table.h"
#include "testing/session_test.h"

namespace radix {
namespace {

class TaskFormTest : public SessionTest {};

std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST_F(TaskFormTest, EveryKindsExampleFromALineIsTheNextReportAsSolveWritesIt) {
  int number = 0;
  for (const ExerciseKind* kind : ExerciseKinds()) {
    std::string line = kind->example;  // as a task line holds it: without the shell's quotes
    std::erase(line, '"');
    const std::string answer = AnswerTaskForm(session, "line\n" + line);
    const std::string name = "output" + std::to_string(++number) + ".txt";
    EXPECT_NE(answer.find("{\"report\":\"" + name + "\""), std::string::npos) << answer;
    EXPECT_EQ(ReadFileBytes(name), FileBytes(SolutionOf(TaskRequest(line, 3, false)).lines)) << kind->word;
  }
  EXPECT_EQ(reports.TakeNext(files).name, "output" + std::to_string(number + 1) + ".txt");
}

TEST_F(TaskFormTest, TheFormsValuesAreTheWordsOfSolve) {
  const std::string answer = AnswerTaskForm(session, "fields\nadd\n16\nA.8\n1F\n1");
  EXPECT_NE(answer.find("\"line\":\"add 16 A.8 1F --direct\""), std::string::npos) << answer;
  EXPECT_EQ(ReadFileBytes("output1.txt"), FileBytes(SolutionOf({{"add", "16", "A.8", "1F"}, 3, true}).lines));
  AnswerTaskForm(session, "fields\ndecode\nwindows\n16\nCF F0  E8 0");
  EXPECT_EQ(ReadFileBytes("output2.txt"),
            FileBytes(SolutionOf({{"decode", "windows", "16", "CF", "F0", "E8", "0"}, 3, false}).lines));
  const std::string text = AnswerTaskForm(session, "line\nencode dos 16 Привет, мир");
  EXPECT_NE(text.find("\"values\":[\"dos\",\"16\",\"Привет, мир\"]"), std::string::npos) << text;
}

TEST_F(TaskFormTest, ARefusalNamesItsFieldAndTakesNoReport) {
  struct Case {
    const char* request;
    const char* field;
  } const cases[] = {
      {"fields\nto-base\n1\n12.5", "\"field\":0"},
      {"fields\nto-base\n2\n12,5x", "\"field\":1"},
      {"fields\nto-decimal\n2\n102", "\"field\":1"},  // a digit past the base: the numeral's, not the base's
      {"fields\ndecode\ndos\n16\nCF 1G0 0", "\"field\":2"},
      {"fields\ndivide\n10\n1\n0\n", "\"field\":2"},
      {"fields\nadd\n2\n12\n1\n1", "\"field\":1"},  // 12 is no binary numeral with --direct
      {"line\nto-base 2", "\"field\":1"},           // the number missing
      {"line\nsquare 2", "\"field\":-1"},
  };
  for (const Case& one : cases) {
    const std::string answer = AnswerTaskForm(session, one.request);
    EXPECT_TRUE(answer.starts_with("{\"refusal\":\"")) << answer;
    EXPECT_NE(answer.find(one.field), std::string::npos) << one.request << ": " << answer;
  }
  EXPECT_EQ(reports.CurrentName(), "");
  const std::string zero = AnswerTaskForm(session, "line\ndivide 10 1 0");
  EXPECT_NE(zero.find("деление на ноль"), std::string::npos) << zero;
}

TEST_F(TaskFormTest, TheKindsAreNamedAsTheirMenuItems) {
  const std::string kinds = TaskFormJson();
  EXPECT_NE(kinds.find("{\"name\":\"BASE EXPRESSION --multiple-of M [--greatest]\",\"label\":\"BASE EXPRESSION "
                       "--multiple-of M [--greatest]\",\"type\":\"line\",\"rest\":true,\"example\":\"15 123x5 + "
                       "1x233 --multiple-of 14\""),
            std::string::npos)
      << "a kind with options of its own: one field of its task line";
  for (const ExerciseKind* kind : ExerciseKinds()) {
    EXPECT_NE(kinds.find(std::string("{\"word\":\"") + kind->word + "\""), std::string::npos) << kind->word;
  }
  for (const char* part :
       {"\"title\":\"Сложение чисел в любой системе счисления\"", "\"title\":\"Кодирование\"",
        "\"title\":\"Деление в прямом и дополнительном кодах\"", "\"label\":\"двоичные числа напрямую\"",
        "\"options\":[[\"dos\",\"DOS (CP866)\"],[\"windows\",\"Windows (CP1251)\"],[\"koi8\",\"КОИ-8R\"]]",
        "{\"name\":\"TEXT\",\"label\":\"текст\",\"type\":\"text\",\"rest\":true,\"example\":\"Привет, мир\""}) {
    EXPECT_NE(kinds.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(AnswerTaskForm(session, "kinds"), kinds);
}

}  // namespace
}  // namespace radix
