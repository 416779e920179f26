#include "exercises/text_size_task.h"

#include "exercises/text_encodings.h"
#include "testing/drawn_words.h"
#include "testing/exam_task_lines.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using TextSizeTaskTest = ExerciseTest;

TEST_F(TextSizeTaskTest, TheTextbooksTextThroughTheMenu) {
  console.AddKeys({Key::Extended, Key::Down, Key::Extended, Key::Down, Key::Extended, Key::Down, Key::Enter});  // UTF-8
  console.TypeLine("Привет, мир!");
  RunItem(4, 4);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([&](TextSink& report, TextSink&) {
              SolveTextSize(TextEncoding::kUtf8, U"Привет, мир!", report);
            }));
  EXPECT_EQ(ReportAnswerRows(), std::vector<std::string>{"Ответ: 21 байт = 168 бит"});
}

// A character that the encoding lacks is refused, and the text asked again.
TEST_F(TextSizeTaskTest, ATextTheTableCannotCodeIsAskedAgain) {
  console.AddKeys({Key::Extended, Key::Down, Key::Extended, Key::Down, Key::Enter});  // КОИ-8R
  console.TypeLine("a€");
  console.TypeLine("ab");
  RunItem(4, 4);
  EXPECT_EQ(ScreenRow(2), "ОШИБКА, у символа € нет кода в кодировке КОИ-8R");
  EXPECT_EQ(ReportAnswerRows(), std::vector<std::string>{"Ответ: 2 байта = 16 бит"});
}

TEST(TextSizeTaskRows, SizeTheTextInEachEncoding) {
  const struct {
    const char* encoding;
    const char* result;
  } rows[] = {
      {"utf-8", "21 байт = 168 бит"}, {"utf-16", "24 байта = 192 бита"}, {"utf-32", "48 байт = 384 бита"},
      {"koi8-r", "12 байт = 96 бит"}, {"koi8", "12 байт = 96 бит"},      {"cp1251", "12 байт = 96 бит"},
      {"cp866", "12 байт = 96 бит"},  {"8", "12 байт = 96 бит"},         {"16", "24 байта = 192 бита"},
      {"32", "48 байт = 384 бита"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(SolvedLine(std::string("text-size ") + row.encoding + " Привет, мир!").answer.result, row.result)
        << row.encoding;
  }
  EXPECT_EQ(SolvedLine("text-size utf-16 a😀").answer.result, "6 байт = 48 бит");
  EXPECT_EQ(RefusalOf([] { SolvedLine("text-size cp866 a€"); }),
            "текст «a€»: у символа € нет кода в кодировке DOS (CP866)");
}

// A phrase of the list; its size in UTF-8 is its bytes, in the others its
// characters times their bytes.
TEST(DrawTextSizeTask, DrawsPhrasesWhoseSizeTheKeyStates) {
  for (const char* word : {"utf-8", "utf-16", "koi8-r"}) {
    const TextEncoding encoding = EncodingArgument(word, false);
    ForEachDraw(DrawTextSizeTask, {.encoding = encoding}, [&](const DrawnWords& drawn) {
      ASSERT_EQ(drawn.size(), 1u);
      size_t characters = 0;
      for (unsigned char ch : drawn[0]) characters += (ch & 0xC0) != 0x80;
      const size_t bytes = encoding == TextEncoding::kUtf8    ? drawn[0].size()
                           : encoding == TextEncoding::kUtf16 ? 2 * characters
                                                              : characters;
      const std::string result = SolvedLine(DrawnLine(std::string("text-size ") + word, drawn)).answer.result;
      EXPECT_TRUE(result.starts_with(std::to_string(bytes) + " байт")) << drawn[0] << ": " << result;
    });
  }
}

}  // namespace

}  // namespace radix
