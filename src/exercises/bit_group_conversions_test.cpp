#include "exercises/bit_group_conversions.h"

#include "core/bit_groups.h"
#include "core/convert_to_decimal.h"
#include "platform/text_file.h"
#include "testing/drawn_words.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using BitGroupConversionsTest = ExerciseTest;

// Each item asks a number of the base it starts from; a comma is given as
// typed and read as the point.
TEST_F(BitGroupConversionsTest, EachItemAsksItsBaseAndWritesTheReportOfItsDirection) {
  const struct {
    int item;
    std::string typed;
    const char* prompt;
    int group_base;
    bool from_binary;
    std::string numeral;
  } cases[] = {
      {3, "-1101.01", "введите двоичное число: -1101.01", 16, true, "-1101.01"},
      {4, "1,1", "введите двоичное число: 1,1", 8, true, "1.1"},
      {5, "-,8", "введите шестнадцатеричное число: -,8", 16, false, "-.8"},
      {6, "17.4", "введите восьмеричное число: 17.4", 8, false, "17.4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    console.TypeLine(c.typed);
    RunItem(1, c.item, Key::Enter);
    EXPECT_EQ(outcome, Outcome::kDone);
    const auto solve = c.from_binary ? SolveBinaryToOctalHex : SolveOctalHexToBinary;
    EXPECT_EQ(WrittenFiles(),
              SolverFilesOf([&](TextSink& report, TextSink&) { solve(c.group_base, c.typed, c.numeral, report); }));
    EXPECT_EQ(ScreenRow(1), c.prompt);
    ExpectAnswerAndClosingFrom(2);
    EXPECT_EQ(ScreenRow(4), "Нажми Enter, чтобы перевести ещё число, Esc для выхода или другую");
    EXPECT_EQ(queue.Path(), "1/" + std::to_string(c.item) + "/");
  }
}

// The report's name is taken at once; the keys running out at the repeated
// prompt end the program, and the report, still empty, goes with it.
TEST_F(BitGroupConversionsTest, NothingIsReportedBeforeTheNumberIsAccepted) {
  for (int item : {4, 6}) {
    console.TypeLine(item == 4 ? "102" : "18");
    EXPECT_EQ(Run([&] { RunExercise(session, *FindExercise(1, item), queue); }), 1);
    EXPECT_FALSE(files.LookAtName("output1.txt").taken);
    EXPECT_EQ(reports.CurrentName(), "");
  }
}

TEST_F(BitGroupConversionsTest, ParseTakesANumberOfItsOwnBase) {
  const struct {
    BitGroupRequest (*parse)(Arguments, const Choices&);
    std::string word;
    int group_base;
    bool from_binary;
    const char* refusal;
  } cases[] = {
      {ParseBinaryToOctal, "1,1", 8, true, ""},
      {ParseBinaryToHex, "-1101.01", 16, true, ""},
      {ParseOctalToBinary, "17.4", 8, false, ""},
      {ParseHexToBinary, "-A.8", 16, false, ""},
      {ParseBinaryToOctal, "12", 8, true,
       "число «12»: ОШИБКА, двоичное число не должно содержать цифру 2, оно может содержать цифры только от 0 до 1"},
      {ParseOctalToBinary, "8", 8, false,
       "число «8»: ОШИБКА, восьмеричное число не должно содержать цифру 8, оно может содержать цифры только от 0 до 7"},
      {ParseHexToBinary, "G", 16, false,
       "число «G»: ОШИБКА, шестнадцатеричное число не должно содержать цифру G, оно может содержать цифры только от "
       "0 до F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<std::string> words = {c.word};
    EXPECT_EQ(RefusalOf([&] { c.parse(words, {}); }), c.refusal);
    if (*c.refusal != '\0') continue;
    const BitGroupRequest request = c.parse(words, {});
    EXPECT_EQ(request.group_base, c.group_base);
    EXPECT_EQ(request.from_binary, c.from_binary);
    EXPECT_EQ(request.number.text, c.word);
  }
}

// From binary: two or three digits of the group base before the point and one
// to four bits after it; to binary: two or three digits and one or two.
TEST(DrawBitGroupTest, DrawsNumeralsOfTheBaseItStartsFrom) {
  struct Row {
    DrawnWords (*generate)(RandomDraw&, const Choices&);
    BitGroupRequest (*parse)(Arguments, const Choices&);
    int group_base;
    bool from_binary;
  };
  for (const Row row :
       {Row{DrawBinaryToOctal, ParseBinaryToOctal, 8, true}, Row{DrawBinaryToHex, ParseBinaryToHex, 16, true},
        Row{DrawOctalToBinary, ParseOctalToBinary, 8, false}, Row{DrawHexToBinary, ParseHexToBinary, 16, false}}) {
    SCOPED_TRACE(testing::Message() << "group base " << row.group_base << (row.from_binary ? " from" : " to")
                                    << " binary");
    const size_t different = ForEachDraw(row.generate, {}, [&](const DrawnWords& words) {
      ASSERT_EQ(words.size(), 1u);
      const std::string& numeral = row.parse(words, {}).number.numeral;
      EXPECT_EQ(numeral.back() == '0', false) << numeral;
      if (row.from_binary) {
        const Real whole = Int(NumeralValue(2, numeral));
        EXPECT_TRUE(whole >= row.group_base && whole < row.group_base * row.group_base * row.group_base) << numeral;
        EXPECT_TRUE(FractionDigitCount(numeral) >= 1 && FractionDigitCount(numeral) <= 4) << numeral;
      } else {
        EXPECT_TRUE(IntegerDigits(numeral) == 2 || IntegerDigits(numeral) == 3) << numeral;
        EXPECT_TRUE(FractionDigitCount(numeral) == 1 || FractionDigitCount(numeral) == 2) << numeral;
      }
    });
    EXPECT_GT(different, 1000u);
  }
}

}  // namespace

}  // namespace radix
