#include "exercises/decode_codes.h"

#include <set>

#include "core/code_pages.h"
#include "core/convert_to_decimal.h"
#include "exercises/phrases.h"
#include "testing/drawn_words.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using DecodeCodesTest = ExerciseTest;

// The codes are asked until one rounds to zero; each is kept as its numeral,
// "." for a typed ",".
TEST_F(DecodeCodesTest, EachItemDecodesTheCodesUpToTheZeroByItsTable) {
  const struct {
    const char* what;
    int item;
    const char* base;
    std::vector<std::string> typed;  // the lines typed, the last one ending the loop
    CodeTable table;
    std::vector<std::string> codes;
  } cases[] = {
      {"DOS letter", 3, "16", {"8F", "0"}, CodeTable::kDos, {"8F", "0"}},
      {"rounded codes and zero by rounding", 3, "10", {"65.5", "0,5", "0.4"}, CodeTable::kDos, {"65.5", "0.5", "0.4"}},
      {"an empty line is asked again", 3, "2", {"", "1000001", "", "0"}, CodeTable::kDos, {"1000001", "0"}},
      {"Windows letter", 4, "16", {"C0", "0"}, CodeTable::kWindows, {"C0", "0"}},
      {"zero first", 4, "8", {"-0"}, CodeTable::kWindows, {"-0"}},
      {"leading zeros, a zero of any width ends the list",
       3,
       "2",
       {"01000001", "00000000"},
       CodeTable::kDos,
       {"01000001", "00000000"}},
      {"codes past 255 or below 0 asked again",
       4,
       "10",
       {"256", "255.5", "-1", "255", "0"},
       CodeTable::kWindows,
       {"255", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    console.TypeLine(c.base);
    for (const std::string& code : c.typed) console.TypeLine(code);
    DecodingRequest request;
    EXPECT_EQ(Run([&] { request = AskDecoding(session, {.precision = 3, .table = c.table}); }), -1);
    EXPECT_EQ(request.table, c.table);
    EXPECT_EQ(request.base, std::stoi(c.base));
    EXPECT_EQ(request.codes, c.codes);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(DecodeCodesTest, CodeThatNoTableHoldsIsRefusedAndAskedAgain) {
  console.TypeLine("16");
  for (const char* code : {"141", "FF", "0"}) console.TypeLine(code);
  RunItem(3, 3);
  EXPECT_EQ(ScreenRow(3), "введите шестнадцатеричное число: 141");
  EXPECT_EQ(ScreenRow(4), "ОШИБКА, код 141 (в десятичной 321) больше 255: в таблице нет такого кода");
  EXPECT_EQ(ColorAt(1, 4), 4);
  EXPECT_EQ(ScreenRow(5), "введите шестнадцатеричное число: FF");
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink& scratch) {
              SolveDecoding(CodeTable::kDos, 16, {"FF", "0"}, 3, report, scratch);
            }));
}

TEST_F(DecodeCodesTest, ReportOfTheCodesOnItsOwnScreen) {
  console.TypeLine("16");
  console.TypeLine("41");
  console.TypeLine("0");
  RunItem(3, 3, Key::Enter);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink& scratch) {
              SolveDecoding(CodeTable::kDos, 16, {"41", "0"}, 3, report, scratch);
            }));
  EXPECT_EQ(ScreenRow(2), "Вводите коды символов по одному (0 для конца):");
  EXPECT_EQ(ColorAt(1, 2), 10);
  EXPECT_EQ(ColorAt(34, 2), 13);
  EXPECT_EQ(ColorAt(45, 2), 10);
  EXPECT_EQ(ScreenRow(3), "введите шестнадцатеричное число: 41");
  EXPECT_EQ(ScreenRow(4), "введите шестнадцатеричное число: 0");
  EXPECT_EQ(ScreenRow(6), "Ответ: A");
  EXPECT_EQ(ScreenRow(7), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(8), "Нажми Enter, чтобы декодировать ещё коды, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "3/3/");
}

// A list may end without its zero; a code after the zero is refused.
TEST_F(DecodeCodesTest, ParseTakesTheCodesUpToTheZeroOrRefusesThem) {
  const DecodingRequest request = ParseDecoding(std::vector<std::string>{"windows", "10", "65,5", "66"}, {});
  EXPECT_EQ(request.table, CodeTable::kWindows);
  EXPECT_EQ(request.base, 10);
  EXPECT_EQ(request.codes, (std::vector<std::string>{"65.5", "66"}));

  const struct {
    std::vector<std::string> words;
    const char* refusal;
  } cases[] = {
      {{"dos", "10", "65", "0.4", "66"}, "код 3 «66»: стоит после кода 2, равного нулю, которым кончается список"},
      {{"dos", "2", "1", "12"},
       "код 2 «12»: ОШИБКА, двоичное число не должно содержать цифру 2, оно может "
       "содержать цифры только от 0 до 1"},
      {{"cp866", "16", "41"}, "таблица «cp866»: нужна dos, windows или koi8"},
      // a code past 255 is no byte: no table holds it
      {{"windows", "10", "256", "65"}, "код 1 «256»: ОШИБКА, код 256 больше 255: в таблице нет такого кода"},
      {{"windows", "10", "65", "255,5"}, "код 2 «255,5»: ОШИБКА, код 255,5 больше 255: в таблице нет такого кода"},
      {{"dos", "16", "141"}, "код 1 «141»: ОШИБКА, код 141 (в десятичной 321) больше 255: в таблице нет такого кода"},
      {{"dos", "2", "100000000"},
       "код 1 «100000000»: ОШИБКА, код 100000000 (в десятичной 256) больше 255: в таблице нет такого кода"},
      {{"dos", "16", "-41"}, "код 1 «-41»: ОШИБКА, код -41 (в десятичной -65) меньше 0: в таблице нет такого кода"},
      {{"dos", "10", "-1"}, "код 1 «-1»: ОШИБКА, код -1 меньше 0: в таблице нет такого кода"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseDecoding(c.words, {}); }), c.refusal) << c.words[2];
  }
}

// The codes of a phrase of the list, in the base, that decode to it, each a byte wide.
TEST(DrawDecodingTest, DrawsTheCodesOfAPhraseOfTheList) {
  const std::set<std::string> listed(Phrases().begin(), Phrases().end());
  for (const CodeTable table : {CodeTable::kDos, CodeTable::kWindows}) {
    for (const auto& [base, width] : {std::pair{2, 8u}, {8, 3u}, {16, 2u}}) {
      SCOPED_TRACE(testing::Message() << "base " << base);
      const char* word = table == CodeTable::kDos ? "dos" : "windows";
      const size_t different = ForEachDraw(DrawDecoding, {.base = base, .table = table}, [&](const DrawnWords& words) {
        DrawnWords arguments{word, std::to_string(base)};
        arguments.insert(arguments.end(), words.begin(), words.end());
        std::string text;
        for (const std::string& code : ParseDecoding(arguments, {}).codes) {
          EXPECT_EQ(code.size(), width) << code;
          const auto byte = static_cast<unsigned char>(numerator(NumeralValue(base, code)).ToInt());
          text += EncodeUtf8(table == CodeTable::kDos ? DosCharToUnicode(byte) : WindowsCharToUnicode(byte));
        }
        EXPECT_TRUE(listed.contains(text)) << text;
      });
      EXPECT_EQ(different, listed.size());
    }
  }
}

}  // namespace

}  // namespace radix
