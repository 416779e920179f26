#include "exercises/encode_text.h"

#include "core/code_pages.h"
#include "testing/exercise_test.h"

namespace {

using namespace std::string_literals;
using EncodeTextTest = ExerciseTest;

TEST_F(EncodeTextTest, WritesOneLinePerCharacter) {
  const struct {
    const char* what;
    int item;
    const char* base;
    std::string keys;    // CP866 codes as ReadKey gives them, Enter not included
    std::string report;
  } cases[] = {
      {"DOS letter and digit", 1, "16", ScreenText("Я1"), WindowsLines({"Я = 159 = 9F", "1 =  49 = 31"})},
      // An arrow arrives as the code 0 and its scan code (72 for the up arrow, "H").
      {"extended key is two characters", 2, "16", "\0H"s, WindowsLines({"NUL =   0 = 0", "H =  72 = 48"})},
      {"Enter first", 1, "16", "", ""},
  };
  for (const auto& c : cases) {
    console.TypeLine(c.base);
    console.Type(c.keys);
    console.AddKeys({Key::Enter});
    EXPECT_EQ(RunItem(3, c.item, Key::Enter), c.report) << c.what;
    EXPECT_EQ(queue.Path(), "3/" + std::to_string(c.item) + "/");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(EncodeTextTest, ShowsWarningPromptAndTypedTextInTheirColours) {
  console.TypeLine("3");
  console.Type("\x9F\x03"s);
  console.AddKeys({Key::Enter});
  RunItem(3, 1);
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-16): 3");
  EXPECT_EQ(ScreenRow(2), "Внимание, обычно при кодировании эта система счисления не");
  EXPECT_EQ(ScreenRow(3), "применяется, возможно, основание введено ошибочно");
  EXPECT_EQ(ColorAt(1, 2), 13);
  EXPECT_EQ(ColorAt(1, 3), 13);
  // Ctrl+C goes into the screen as code 3, which the consoles draw as a picture.
  EXPECT_EQ(ScreenRow(4), "Вводите символы (Enter для конца): Я\x03");
  EXPECT_EQ(ColorAt(1, 4), 10);
  EXPECT_EQ(ColorAt(36, 4), 13);
  EXPECT_EQ(ColorAt(37, 4), 13);
  EXPECT_EQ(ScreenRow(5), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(6), "Нажми Enter, чтобы закодировать ещё текст, Esc для выхода или другую");
  EXPECT_EQ(ColorAt(1, 5), 10);
}

TEST_F(EncodeTextTest, UsualBasesGiveNoWarning) {
  for (const char* base : {"2", "8", "16"}) {
    console.TypeLine(base);
    console.AddKeys({Key::Enter});
    RunItem(3, 2);
    EXPECT_EQ(ScreenRow(2), "Вводите символы (Enter для конца):") << base;
  }
}

TEST_F(EncodeTextTest, EachCodeIsConvertedIntoTheScratchFile) {
  console.TypeLine("2");
  console.AddKeys({0, 'A', Key::Enter});
  EXPECT_EQ(RunItem(3, 1), WindowsLines({"NUL =   0 = 0", "A =  65 = 1000001"}));
  // the zero code needs no conversion; 65 gets the steps of a conversion to base 2
  const std::string scratch = ReadFileBytes(kScratchFileName);
  EXPECT_TRUE(scratch.starts_with(WindowsLines({"", "переводим число 65.000 в двоичную систему счисления"})))
      << scratch;
  EXPECT_TRUE(scratch.ends_with(WindowsLines({"двоичное число равно: 1000001"})));
}

}  // namespace
