#include "core/counted_nouns.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

TEST(CountedNounTest, TheNounAgreesWithItsNumber) {
  struct Case {
    uint64_t count;
    const char* signs;
    const char* bytes;
  };
  const Case cases[] = {
      {0, "0 знаков", "0 байт"},          {1, "1 знак", "1 байт"},
      {2, "2 знака", "2 байта"},          {5, "5 знаков", "5 байт"},
      {11, "11 знаков", "11 байт"},       {12, "12 знаков", "12 байт"},
      {14, "14 знаков", "14 байт"},       {21, "21 знак", "21 байт"},
      {22, "22 знака", "22 байта"},       {25, "25 знаков", "25 байт"},
      {101, "101 знак", "101 байт"},      {111, "111 знаков", "111 байт"},
      {261, "261 знак", "261 байт"},      {1002, "1002 знака", "1002 байта"},
      {4102, "4102 знака", "4102 байта"}, {1011, "1011 знаков", "1011 байт"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountedNoun(c.count, kSignsNoun), c.signs);
    EXPECT_EQ(CountedNoun(c.count, kBytesNoun), c.bytes);
  }
  EXPECT_EQ(CountedNoun(3, kLinesNoun), "3 строки");
  EXPECT_EQ(CountedNoun(21, kTasksNoun), "21 задание");
  EXPECT_EQ(CountedNoun(99, kVariantsNoun), "99 вариантов");
  EXPECT_EQ(CountedNoun(192, kBitsNoun), "192 бита");
}

}  // namespace

}  // namespace radix
