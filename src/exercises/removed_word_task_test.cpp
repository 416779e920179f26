#include "exercises/removed_word_task.h"

#include <map>

#include "exercises/text_encodings.h"
#include "testing/drawn_words.h"
#include "testing/exam_task_lines.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using RemovedWordTaskTest = ExerciseTest;

constexpr const char* kCartoon = "Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма";

TEST_F(RemovedWordTaskTest, TheExamsTaskThroughTheMenu) {
  for (int i = 0; i < 6; ++i) console.AddKeys({Key::Extended, Key::Down});
  console.AddKeys({Key::Enter});  // 16 bits a character
  console.TypeLine("16");
  console.TypeLine(kCartoon);
  RunItem(4, 5);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([&](TextSink& report, TextSink&) {
              SolveRemovedWord(TextEncoding::kBits16, 16, SizeUnit::kBytes,
                               U"Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма", report);
            }));
  EXPECT_EQ(ReportAnswerRows(), std::vector<std::string>{"Ответ: Дракон"});
}

// A text that comes to no one word is refused, and asked again.
TEST_F(RemovedWordTaskTest, ATextOfSeveralSuchWordsIsAskedAgain) {
  for (int i = 0; i < 6; ++i) console.AddKeys({Key::Extended, Key::Down});
  console.AddKeys({Key::Enter});
  console.TypeLine("12");
  console.TypeLine(kCartoon);
  console.TypeLine("Шрек, Фиона, Кот");
  RunItem(4, 5);
  EXPECT_EQ(ScreenRow(4), "ОШИБКА, в списке больше одного слова из 4 символов");
  EXPECT_EQ(ReportAnswerRows(), std::vector<std::string>{"Ответ: Шрек"});
}

TEST(RemovedWordTaskRows, NameTheWordOfTheLengthLeft) {
  const struct {
    const char* line;
    const char* result;
  } rows[] = {
      {"removed-word 16 16", "Дракон"},    {"removed-word utf-16 10", "Кот"}, {"removed-word --bits 16 128", "Дракон"},
      {"removed-word utf-32 28", "Фиона"}, {"removed-word cp1251 5", "Кот"},  {"removed-word utf-16 14", "Фиона"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(SolvedLine(std::string(row.line) + " " + kCartoon).answer.result, row.result) << row.line;
  }
  EXPECT_EQ(SolvedLine("removed-word koi8 8 Шрек, Осёл, Дракон - герои").answer.result, "Дракон");
  EXPECT_EQ(RefusalOf([] { SolvedLine(std::string("removed-word koi8 8 ") + kCartoon); }),
            std::string("текст «") + kCartoon + "»: у символа — нет кода в кодировке КОИ-8R");
  EXPECT_EQ(RefusalOf([] { SolvedLine(std::string("removed-word 16 12 ") + kCartoon); }),
            std::string("текст «") + kCartoon + "»: в списке больше одного слова из 4 символов");
}

// Four to seven words of a theme; the difference leaves the length of one
// word only, the one the key names.
TEST(DrawRemovedWordTask, DrawsListsWithOneWordOfTheLengthLeft) {
  for (const char* word : {"utf-32", "utf-16", "cp1251", "cp866", "koi8-r", "8", "16", "32"}) {
    const TextEncoding encoding = EncodingArgument(word, true);
    const size_t different = ForEachDraw(DrawRemovedWordTask, {.encoding = encoding}, [&](const DrawnWords& drawn) {
      ASSERT_EQ(drawn.size(), 2u);
      const std::vector<std::u32string> words = ListedWords(TextArgument("текст", drawn[1]));
      EXPECT_TRUE(words.size() >= 4 && words.size() <= 7) << drawn[1];
      const Solution solution = SolvedLine(DrawnLine(std::string("removed-word ") + word, drawn));
      const std::u32string answer = TextArgument("ответ", solution.answer.result);
      int same_length = 0;
      for (const std::u32string& listed : words) same_length += listed.size() == answer.size();
      EXPECT_EQ(same_length, 1) << drawn[1];
      const uint64_t bytes = (answer.size() + 2) * static_cast<uint64_t>(CharacterBytes(encoding, U'a'));
      EXPECT_EQ(drawn[0], std::to_string(bytes)) << drawn[1];
    });
    EXPECT_GT(different, 1000u) << word;
  }
}

}  // namespace

}  // namespace radix
