#include "exercises/encode_text.h"

#include <set>
#include <span>

#include "core/code_pages.h"
#include "exercises/phrases.h"
#include "testing/drawn_words.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using namespace std::string_literals;
using EncodeTextTest = ExerciseTest;

std::u32string Characters(const std::string& dos) {
  std::u32string characters;
  for (char ch : dos) characters += DosCharToUnicode(static_cast<unsigned char>(ch));
  return characters;
}

std::u32string Utf8Characters(std::string_view utf8) {
  std::u32string characters;
  for (size_t at = 0; at < utf8.size();) characters += DecodeUtf8(utf8, at);
  return characters;
}

// Each item encodes by its table; the conversion of each code goes into tempfile.tmp.
TEST_F(EncodeTextTest, EachItemEncodesTheTypedKeysByItsTable) {
  const struct {
    const char* what;
    int item;
    const char* base;
    std::string keys;  // CP866 codes as ReadKey gives them, Enter not included
    CodeTable table;
  } cases[] = {
      {"DOS letter and digit", 1, "16", ScreenText("Я1"), CodeTable::kDos},
      // An arrow arrives as the code 0 and its scan code (72 for the up arrow, "H").
      {"extended key is two characters", 2, "16", "\0H"s, CodeTable::kWindows},
      {"zero code and a letter in binary", 1, "2", "\0A"s, CodeTable::kDos},
      {"Enter first", 1, "16", "", CodeTable::kDos},
      {"DOS pseudographic", 1, "16", ScreenText("░╬"), CodeTable::kDos},
      {"a DOS key at its Windows code", 2, "10", ScreenText("№°Ё"), CodeTable::kWindows},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    console.TypeLine(c.base);
    console.Type(c.keys);
    console.AddKeys({Key::Enter});
    RunItem(3, c.item, Key::Enter);
    EXPECT_EQ(outcome, Outcome::kDone);
    EXPECT_EQ(WrittenFiles(), SolverFilesOf([&](TextSink& report, TextSink& scratch) {
                SolveEncoding(c.table, std::stoi(c.base), Characters(c.keys), 3, report, scratch);
              }));
    EXPECT_EQ(queue.Path(), "3/" + std::to_string(c.item) + "/");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(EncodeTextTest, ShowsWarningPromptAndTypedTextInTheirColours) {
  console.TypeLine("3");
  console.Type("\x9F\x03"s);
  console.AddKeys({Key::Enter});
  RunItem(3, 1);
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-36): 3");
  EXPECT_EQ(ScreenRow(2), "Внимание, обычно при кодировании эта система счисления не");
  EXPECT_EQ(ScreenRow(3), "применяется, возможно, основание введено ошибочно");
  EXPECT_EQ(ColorAt(1, 2), 13);
  EXPECT_EQ(ColorAt(1, 3), 13);
  // Ctrl+C goes into the screen as code 3, which the consoles draw as a picture.
  EXPECT_EQ(ScreenRow(4), "Вводите символы (Enter для конца): Я\x03");
  EXPECT_EQ(ColorAt(1, 4), 10);
  EXPECT_EQ(ColorAt(36, 4), 13);
  EXPECT_EQ(ColorAt(37, 4), 13);
  EXPECT_EQ(ScreenRow(5), "Ответ: 012220 000010");  // as many digits as 255 has in base 3
  EXPECT_EQ(ScreenRow(6), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(7), "Нажми Enter, чтобы закодировать ещё текст, Esc для выхода или другую");
  EXPECT_EQ(ColorAt(1, 5), 13);
  EXPECT_EQ(ColorAt(1, 6), 10);
}

// Every character is echoed as typed; at Enter a text with a character that
// the table lacks is refused, never cut, and asked anew.
TEST_F(EncodeTextTest, TextWithACharacterTheTableLacksIsRefusedAtEnter) {
  const struct {
    int item;
    const char* refused;  // UTF-8
    const char* refusal;
    const char* taken;
    CodeTable table;
  } cases[] = {
      {2, "Я░№", "ОШИБКА, у символа ░ нет кода в таблице Windows", "a«b»c€—…", CodeTable::kWindows},
      {1, "a«b»", "ОШИБКА, у символа « нет кода в таблице DOS", "Я░", CodeTable::kDos},
      // a character that the console cannot draw, by its number
      {1, "a\u0085", "ОШИБКА, у символа U+0085 нет кода в таблице DOS", "a", CodeTable::kDos},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taken);
    console.TypeLine("16");
    console.TypeLine(c.refused);
    console.TypeLine(c.taken);
    RunItem(3, c.item);
    EXPECT_EQ(ScreenRow(2), "Вводите символы (Enter для конца): "s + c.refused);
    EXPECT_EQ(ScreenRow(3), c.refusal);
    EXPECT_EQ(ColorAt(1, 3), 4);
    EXPECT_EQ(ScreenRow(4), "Вводите символы (Enter для конца): "s + c.taken);
    EXPECT_EQ(ColorAt(36, 4), 13);
    EXPECT_EQ(WrittenFiles(), SolverFilesOf([&](TextSink& report, TextSink& scratch) {
                SolveEncoding(c.table, 16, Utf8Characters(c.taken), 3, report, scratch);
              }));
    EXPECT_EQ(console.KeysLeft(), 0u);
    ForgetReports();
  }
}

TEST_F(EncodeTextTest, UsualBasesGiveNoWarning) {
  for (const char* base : {"2", "8", "16"}) {
    console.TypeLine(base);
    console.AddKeys({Key::Enter});
    RunItem(3, 2);
    EXPECT_EQ(ScreenRow(2), "Вводите символы (Enter для конца):") << base;
  }
}

// The text is one word, blanks and all, of any characters that the table has.
TEST_F(EncodeTextTest, ParseTakesTheTableTheBaseAndTheText) {
  const EncodingRequest request = ParseEncoding(std::vector<std::string>{"windows", "2", " Я ё«»—€"}, {.precision = 4});
  EXPECT_EQ(request.table, CodeTable::kWindows);
  EXPECT_EQ(request.base, 2);
  EXPECT_EQ(request.text, U" Я ё«»—€");
  EXPECT_EQ(request.precision, 4);
  EXPECT_EQ(ParseEncoding(std::vector<std::string>{"dos", "16", "░√"}, {}).text, U"░√");
  for (const char* koi8 : {"koi8", "koi8-r"}) {
    EXPECT_EQ(ParseEncoding(std::vector<std::string>{koi8, "16", "Ёж"}, {}).table, CodeTable::kKoi8) << koi8;
  }

  const struct {
    std::vector<std::string> words;
    const char* refusal;
  } cases[] = {
      {{"koi8u", "16", "A"}, "таблица «koi8u»: нужна dos, windows или koi8"},
      {{"koi8", "16", "A€"}, "текст «A€»: ОШИБКА, у символа € нет кода в таблице КОИ-8R"},
      {{"dos", "1", "A"}, "основание «1»: ОШИБКА, основание должно быть между 2 и 36"},
      {{"dos", "16", "A€"}, "текст «A€»: ОШИБКА, у символа € нет кода в таблице DOS"},
      {{"windows", "16", "A░"}, "текст «A░»: ОШИБКА, у символа ░ нет кода в таблице Windows"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseEncoding(c.words, {}); }), c.refusal) << c.words[0];
  }
}

// At least 200 different phrases, with capitals, digits, blanks and
// punctuation among them, each taken by both tables.
TEST(DrawEncodingTest, DrawsPhrasesOfTheListThatBothTablesEncode) {
  const std::span<const char* const> phrases = Phrases();
  const std::set<std::string> listed(phrases.begin(), phrases.end());
  EXPECT_GE(listed.size(), 200u);
  EXPECT_EQ(listed.size(), phrases.size());
  std::string all;
  for (const std::string& phrase : listed) all += phrase;
  for (const std::string_view some : {"Ш", "Ё", "7", " ", ",", "!", "?", "-"}) {
    EXPECT_NE(all.find(some), std::string::npos) << some;
  }
  for (const CodeTable table : {CodeTable::kDos, CodeTable::kWindows}) {
    const char* word = table == CodeTable::kDos ? "dos" : "windows";
    const size_t different = ForEachDraw(DrawEncoding, {.table = table}, [&](const DrawnWords& words) {
      ASSERT_EQ(words.size(), 1u);
      EXPECT_TRUE(listed.contains(words[0])) << words[0];
      ParseEncoding(DrawnWords{word, "16", words[0]}, {});
    });
    EXPECT_EQ(different, listed.size());
  }
}

}  // namespace

}  // namespace radix
