#include "app/variant_drawing.h"

#include <set>

#include <gtest/gtest.h>

#include "core/digits.h"

namespace radix {

namespace {

std::vector<TaskKind> Kinds(std::initializer_list<const char*> names) {
  std::vector<TaskKind> kinds;
  for (const char* name : names) kinds.push_back(ParseTaskKind(name, 3));
  return kinds;
}

std::vector<std::string> Lines(const std::vector<Variant>& variants) {
  std::vector<std::string> lines;
  for (const Variant& variant : variants) {
    for (const DrawnTask& task : variant) lines.push_back(task.line);
  }
  return lines;
}

// 99 variants of kinds of many choices (a code of seven binary digits has 128): no task twice in the test, no number
// in two tasks of a variant; the same seed gives the same test.
TEST(VariantDrawingTest, NoTaskIsGivenTwiceAndASeedGivesItsOwnTest) {
  const std::vector<TaskKind> kinds =
      Kinds({"to-base:2", "to-base:2", "add:16:direct", "code:direct", "encode:dos:16", "divide:8"});
  const std::vector<Variant> variants = DrawVariants(kinds, 99, 5);
  ASSERT_EQ(variants.size(), 99u);
  const std::vector<std::string> lines = Lines(variants);
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
  for (const Variant& variant : variants) {
    ASSERT_EQ(variant.size(), kinds.size());
    std::set<std::string> numbers;
    for (size_t k = 0; k < variant.size(); ++k) {
      EXPECT_EQ(variant[k].kind, &kinds[k]);
      for (const std::string& number : variant[k].drawn) EXPECT_TRUE(numbers.insert(number).second) << number;
    }
  }
  EXPECT_EQ(Lines(DrawVariants(kinds, 99, 5)), lines);
  EXPECT_NE(Lines(DrawVariants(kinds, 99, 6)), lines);
  EXPECT_EQ(Lines(DrawVariants(kinds, 3, 5)), std::vector<std::string>(lines.begin(), lines.begin() + 18));
}

// A kind with fewer numbers than variants repeats tasks only once they are used up.
TEST(VariantDrawingTest, AKindOfFewNumbersRepeatsOnlyWhenUsedUp) {
  const std::vector<TaskKind> kinds = Kinds({"code:direct"});  // 254 numbers
  const std::vector<std::string> lines = Lines(DrawVariants(kinds, 99, 1));
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 99u);
}

TEST(VariantDrawingTest, TheTaskLineIsTheOneRadixSolveTakes) {
  const std::vector<TaskKind> kinds = Kinds({"add:16:direct", "encode:windows:16", "to-base:8"});
  const Variant variant = DrawVariants(kinds, 1, 9)[0];
  const DrawnTask& add = variant[0];
  EXPECT_EQ(add.line, "add 16 " + add.drawn[0] + " " + add.drawn[1] + " --direct --precision 3");
  EXPECT_EQ(variant[1].line, "encode windows 16 " + variant[1].drawn[0]);
  EXPECT_EQ(variant[2].line, "to-base 8 " + variant[2].drawn[0] + " --precision 3");
  EXPECT_EQ(variant[2].sentence,
            "Переведите число " + variant[2].drawn[0] + " из десятичной системы счисления в восьмеричную.");
  EXPECT_EQ(TaskSolution(add, 3).lines, SolutionOf({{"add", "16", add.drawn[0], add.drawn[1]}, 3, true}).lines);
}

// Past base 16 a sentence names the base by its number; its numbers use the
// digits of the base, and the key is what radix solve gives for the line.
TEST(VariantDrawingTest, SentencesNameBasesPast16ByTheirNumbers) {
  const std::vector<TaskKind> kinds = Kinds({"to-base:20", "to-decimal:36", "add:27:direct", "multiply:17",
                                             "divide:36:direct", "encode:dos:20", "decode:windows:36"});
  const Variant variant = DrawVariants(kinds, 1, 4)[0];
  auto drawn = [&](size_t k, size_t i) { return variant[k].drawn[i]; };
  const std::string sentences[] = {
      "Переведите число " + drawn(0, 0) + " из десятичной системы счисления в систему счисления с основанием 20.",
      "Переведите число " + drawn(1, 0) + " из системы счисления с основанием 36 в десятичную.",
      "Сложите числа " + drawn(2, 0) + " и " + drawn(2, 1) + " в системе счисления с основанием 27.",
      "Переведите числа " + drawn(3, 0) + " и " + drawn(3, 1) +
          " в систему счисления с основанием 17 и перемножьте их.",
      "Разделите число " + drawn(4, 0) + " на число " + drawn(4, 1) + " в системе счисления с основанием 36.",
      "Закодируйте текст «" + drawn(5, 0) + "» кодами таблицы DOS (CP866) в системе счисления с основанием 20.",
  };
  for (size_t k = 0; k < std::size(sentences); ++k) EXPECT_EQ(variant[k].sentence, sentences[k]) << k;
  EXPECT_TRUE(variant[6].sentence.starts_with(
      "Декодируйте текст, записанный кодами таблицы Windows-1251 в системе счисления с основанием 36: "))
      << variant[6].sentence;
  for (const int k : {2, 4}) {
    const int base = k == 2 ? 27 : 36;
    for (const std::string& numeral : variant[k].drawn) {
      for (const char ch : numeral) {
        EXPECT_TRUE(ch == '.' || ch == '-' || DigitValue(ch) < base) << numeral << " in base " << base;
      }
    }
  }
}

}  // namespace

}  // namespace radix
